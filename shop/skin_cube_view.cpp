/*
 * Switches the cube's camera with the component and refits its viewport every frame, so the
 * picture follows the button and the screen size.
 */
#include "shop/skin_cube_view.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace game {

void SkinCubeView::OnEnable() {
  if (camera != nullptr) camera->gameObject()->SetActive(true);
}

void SkinCubeView::OnDisable() {
  if (camera != nullptr) camera->gameObject()->SetActive(false);
}

void SkinCubeView::LateUpdate() {
  if (cube != nullptr) cube->Rotate(platform::kUp, degreesPerSecond * engine().time().unscaledDeltaTime());
  const auto* rect = gameObject()->GetComponent<platform::RectTransform>();
  const platform::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
  if (camera == nullptr || canvas == nullptr) return;
  const platform::Rect area = rect->CanvasRect();
  const float scale = canvas->scaleFactor();
  const platform::Screen& screen = engine().screen();
  const float width = static_cast<float>(std::max(screen.width, 1));
  const float height = static_cast<float>(std::max(screen.height, 1));
  // Canvas units times scale give pixels, and dividing by the screen gives fractions. A button
  // from y 200 to 600 has its bottom at 300; at scale 2 on a height of 2000 the viewport starts at
  // 0.3 and is 0.3 high.
  const float bottom = area.min.y + area.size().y * labelShare;
  camera->viewport = {area.min.x * scale / width, bottom * scale / height, area.size().x * scale / width,
                      (area.max.y - bottom) * scale / height};
}

}  // namespace game
