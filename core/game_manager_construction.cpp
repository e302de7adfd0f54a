// Building the player's cube and the opponent's miniature, the home state,
// and the reset of the whole cube's orientation.

#include <algorithm>
#include <string>

#include "core/cube_geometry.h"
#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec3;

// Prefix only: a skin number is appended, so type 3 asks for Prefabs/CubeObject3. Number 0 serves
// as the fallback skin and as the skin of the miniature.
constexpr const char* kCubieTemplate = "Prefabs/CubeObject";
constexpr const char* kTouchTemplate = "Prefabs/TouchChecks_";
constexpr float kMiniatureScale = 0.05f;  // the opponent's cube is a twentieth of the player's
constexpr int kBodyChild = 7;

// Child slots of the stickers in the cubie template, named after the cube face each one lies on.
// The numbers must match the template's child order, and CompleteKinds reads the same slots by
// number.
enum StickerChild { kPlusZ = 1, kMinusZ = 2, kPlusX = 3, kMinusX = 4, kPlusY = 5, kMinusY = 6 };

void ShowSticker(GameObject& cubie, int child) {
  if (GameObject* sticker = cubie.GetChild(child)) sticker->SetActive(true);
}

// Grid indices (k, j, i) along (X, Y, Z), each 0 ... num - 1.
void ShowSurfaceStickers(GameObject& cubie, int num, int k, int j, int i) {
  // With num 3, the cubie at (2, 2, 0) shows +X, +Y and -Z, while the one at (1, 1, 1) shows
  // nothing because no side of it reaches the surface.
  const int last = num - 1;
  if (k == last) {
    ShowSticker(cubie, kPlusX);
  } else if (k == 0) {
    ShowSticker(cubie, kMinusX);
  }
  if (j == last) {
    ShowSticker(cubie, kPlusY);
  } else if (j == 0) {
    ShowSticker(cubie, kMinusY);
  }
  if (i == last) {
    ShowSticker(cubie, kPlusZ);
  } else if (i == 0) {
    ShowSticker(cubie, kMinusZ);
  }
}

// Builds the num^3 cubies under `parent`, x fastest, and hands each to `add`
// with its layer numbers.
template <typename AddCubie>
void BuildCubies(platform::Engine& engine, const std::string& path, GameObject* parent, int num, float edge,
                 AddCubie add) {
  // The cubie at (k, j, i) is the (k + num * j + num * num * i)-th one built, so for num 3 the
  // cubie at (1, 2, 0) has index 7. SettleCubie looks up homeLocalPositions_ by HomeIndex, so
  // changing the loop order means changing that index too.
  for (int i = 0; i < num; ++i) {
    for (int j = 0; j < num; ++j) {
      for (int k = 0; k < num; ++k) {
        GameObject* cubie = engine.Instantiate(path);
        if (cubie == nullptr) cubie = engine.Instantiate(std::string(kCubieTemplate) + "0");
        if (cubie == nullptr) return;  // no cubie template at all: nothing to build
        cubie->SetPosition(
            Vec3{GridCoordinate(k, num, edge), GridCoordinate(j, num, edge), GridCoordinate(i, num, edge)});
        cubie->SetLocalScale(Vec3{edge});
        cubie->SetParent(parent, true);
        ShowSurfaceStickers(*cubie, num, k, j, i);
        // Called after parenting, so a local position read inside the callback is relative to the
        // parent.
        add(*cubie, k + 1, j + 1, i + 1);
      }
    }
  }
}

}  // namespace

// The lists basicCubes, cubes and homeLocalPositions_ grow by one entry per cubie in the same
// order, so one index means one cubie in all three. They are appended to and not cleared here, so
// they must be empty on entry for that to hold.
void GameManager::CreateCube(int num) {
  platform::Engine& host = engine();
  if (num > 0) {
    const std::string skin = kCubieTemplate + std::to_string(Store().iCurrentCubeType);
    // The cubie edge shrinks as the size grows, which keeps the whole cube one unit wide: num 4
    // gives 0.25.
    const float edge = 1.0f / static_cast<float>(num);
    BuildCubies(host, skin, CubeBlock, num, edge, [this](GameObject& cubie, int x, int y, int z) {
      if (GameObject* body = cubie.GetChild(kBodyChild)) {
        if (auto* renderer = body->GetComponent<platform::MeshRenderer>()) originMat = renderer->material;
      }
      // The solved layer numbers, counted from 1, are kept as floats. Such small integers are
      // exact, so RestoreHomeState can cast them back without loss.
      basicCubes.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
      cubes.emplace_back(&cubie, x, y, z);
      homeLocalPositions_.push_back(cubie.localPosition());
    });
  }

  // A size without a touch-tile template gets no tiles rather than a crash.
  TouchCheckParent = host.Instantiate(kTouchTemplate + std::to_string(cubeMaxSize), TouchCheckPrefabParent);
  if (TouchCheckParent != nullptr) {
    for (GameObject* tile : TouchCheckParent->children()) {
      if (const auto* data = tile->GetComponent<touchCheckData>()) {
        touchObj.emplace_back(tile, data->Xdata, data->Ydata, data->Zdata);
      }
    }
  }

  // Records the world pose of the block's children in child order, once they are all in place.
  // Without a block both lists stay empty, and RestoreHomeState then has no cubies to move.
  basicPos.clear();
  basicRot.clear();
  if (CubeBlock == nullptr) return;
  for (const GameObject* child : CubeBlock->children()) {
    basicPos.push_back(child->position());
    basicRot.push_back(child->rotation());
  }
}

// The miniature records no home positions and no poses, so RestoreHomeState and SettleCubie do not
// touch it.
void GameManager::CreateOppCube(int num) {
  if (num <= 0) return;
  const float edge = kMiniatureScale / static_cast<float>(num);
  BuildCubies(engine(), std::string(kCubieTemplate) + "0", OppCubeBlock, num, edge,
              [this](GameObject& cubie, int x, int y, int z) {
                cubie.SetLayer(platform::layers::kOppCubes);
                oppCubes.emplace_back(&cubie, x, y, z);
              });
  if (OppCubeBlock != nullptr) OppCubeBlock->SetLayerRecursively(platform::layers::NameToLayer("OppCubes"));
}

// Changes the bookkeeping only: the object does not move, so the caller must keep number and place
// in step. An index outside the list is ignored. The Y and Z setters work alike.
void GameManager::SetCubeLineX(int listIdx, int value) {
  if (listIdx >= 0 && listIdx < static_cast<int>(cubes.size())) cubes[static_cast<std::size_t>(listIdx)].lineX = value;
}

void GameManager::SetCubeLineY(int listIdx, int value) {
  if (listIdx >= 0 && listIdx < static_cast<int>(cubes.size())) cubes[static_cast<std::size_t>(listIdx)].lineY = value;
}

void GameManager::SetCubeLineZ(int listIdx, int value) {
  if (listIdx >= 0 && listIdx < static_cast<int>(cubes.size())) cubes[static_cast<std::size_t>(listIdx)].lineZ = value;
}

// The block's rotation is reset before the cubies get their recorded world poses. In the reverse
// order, turning the block would carry the cubies away from the poses just written.
void GameManager::RestoreHomeState() {
  if (TouchCheckParent != nullptr) TouchCheckParent->SetLocalRotation(platform::IdentityQuat());
  if (CubeBlock == nullptr) return;
  CubeBlock->SetLocalRotation(platform::IdentityQuat());
  // The shortest list sets the limit, so a block that is empty or only partly recorded is never
  // indexed past its end.
  const std::size_t count =
      std::min({static_cast<std::size_t>(CubeBlock->childCount()), basicPos.size(), cubes.size()});
  // Child i and cubes[i] are taken to be the same cubie, so the block's children must keep their
  // build order.
  for (std::size_t i = 0; i < count; ++i) {
    GameObject* child = CubeBlock->children()[i];
    child->SetPosition(basicPos[i]);
    child->SetRotation(basicRot[i]);
    if (i < basicCubes.size()) {
      const Vec3 home = basicCubes[i];
      cubes[i].lineX = static_cast<int>(home.x);
      cubes[i].lineY = static_cast<int>(home.y);
      cubes[i].lineZ = static_cast<int>(home.z);
    }
  }
}

// Resets how the whole cube is held, not its layers: layer numbers and recorded moves stay as they
// are. During a tutorial step the click still sounds but nothing turns. Tiles and block are reset
// together because LayerRotation derives the turning axis from both rotations.
void GameManager::PositionReset() {
  SoundManager::Play(engine(), sounds::kClick);
  if (tutorialStep != 0) return;
  if (_returnBt != nullptr) _returnBt->SetInteractable(false);
  if (TouchCheckParent != nullptr) TouchCheckParent->SetLocalRotation(platform::IdentityQuat());
  if (CubeBlock != nullptr) CubeBlock->SetLocalRotation(platform::IdentityQuat());
}

// Looks the store up on first use and keeps the pointer, so the store must outlive this manager.
hDataManager& GameManager::Store() {
  if (store_ == nullptr) store_ = &hDataManager::getInstance(engine());
  return *store_;
}

}  // namespace game
