/*
 * Keeps a tree of scene objects and their transforms. An object stores its local position,
 * rotation and scale; world values are worked out through the parents, and the world setters
 * convert back into the parent's space before storing. The combined matrix is kept once asked for,
 * and MoveWorld drops it when a local value or the parent changes. SetParent updates both ends of
 * the parent link together, and a change of active state is passed on to the engine.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// Defined here because destroying components_ needs the full Component type, which the header only
// declares.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Set before the engine is called, so activeInHierarchy already gives the new answer there.
  activeSelf_ = active;
  engine_->RefreshActivation(this);
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (GameObject* child : children_) child->SetLayerRecursively(layer);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int GameObject::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the erase, when the list is one shorter. With A, B, C, moving A to 3 leaves two
  // siblings, so the index becomes 2 and the order B, C, A. SetAsLastSibling passes childCount and
  // relies on this.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(parent_ == nullptr ? 0 : parent_->childCount()); }

void GameObject::RemoveChild(GameObject* child) { std::erase(children_, child); }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (const GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
    if (ancestor == this) return;  // would make a cycle
  }
  // These four are read while the old parent is still linked; afterwards they would be computed
  // through the new one.
  const bool wasActive = activeInHierarchy();
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_ != nullptr) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  // A matrix kept so far was built on the old parent.
  MoveWorld();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3{1.0f};
    // Divided axis by axis: a world scale of 1 under a parent scaled by 2 becomes a local scale of
    // 0.5.
    localScale_ = worldScale / parentScale;
    MoveWorld();
  }
  if (wasActive != activeInHierarchy()) engine_->RefreshActivation(this);
}

// Takes the first name off the path and searches the rest below the matching child. Siblings may
// share a name: for "a/b", when the first "a" has no "b", the next "a" is tried.
GameObject* GameObject::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (GameObject* child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string::npos) return child;
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Vec3 GameObject::position() const {
  if (parent_ == nullptr) return localPosition_;
  // Scale, then rotation, then translation. Under an unrotated parent at x = 10 with scale 2, a
  // local x of 1 lands at 12.
  return parent_->rotation() * (parent_->lossyScale() * localPosition_) + parent_->position();
}

Quat GameObject::rotation() const {
  if (parent_ == nullptr) return localRotation_;
  return parent_->rotation() * localRotation_;
}

// Multiplies the scales axis by axis and leaves rotation out, so it cannot express the skew that a
// rotated child of an unevenly scaled parent has in localToWorldMatrix.
Vec3 GameObject::lossyScale() const {
  if (parent_ == nullptr) return localScale_;
  return parent_->lossyScale() * localScale_;
}

void GameObject::SetPosition(Vec3 worldPosition) {
  if (parent_ == nullptr) {
    SetLocalPosition(worldPosition);
    return;
  }
  // Undoes position() in reverse order: 12 less the parent's 10 is 2, and divided by its scale 2
  // gives the local 1.
  const Vec3 relative = glm::inverse(parent_->rotation()) * (worldPosition - parent_->position());
  SetLocalPosition(relative / parent_->lossyScale());
}

void GameObject::SetRotation(Quat worldRotation) {
  SetLocalRotation(parent_ == nullptr ? worldRotation : glm::inverse(parent_->rotation()) * worldRotation);
}

Vec3 GameObject::localEulerAngles() const { return ToEulerDegrees(localRotation_); }
Vec3 GameObject::eulerAngles() const { return ToEulerDegrees(rotation()); }
void GameObject::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }

void GameObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  // Keep the quaternion unit length so long games do not drift.
  SetRotation(glm::normalize(turn * rotation()));
}

void GameObject::Rotate(Vec3 worldAxis, float degrees) {
  SetRotation(glm::normalize(AngleAxis(degrees, worldAxis) * rotation()));
}

const Mat4& GameObject::localToWorldMatrix() const {
  if (worldKept_) return world_;
  const Mat4 local =
      glm::translate(Mat4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4{1.0f}, localScale_);
  // Asking the parent keeps its matrix too, so a matrix is kept here only when those of its
  // ancestors are. MoveWorld may stop early because of this.
  world_ = parent_ == nullptr ? local : parent_->localToWorldMatrix() * local;
  worldKept_ = true;
  return world_;
}

void GameObject::MoveWorld() {
  if (!worldKept_) return;
  worldKept_ = false;
  for (GameObject* child : children_) child->MoveWorld();
}

Mat4 GameObject::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  // Owner and list entry are both in place before the engine hears of the component.
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  engine_->OnComponentAdded(raw);
}

bool GameObject::IsDestroyed(const Component& component) { return component.destroyed_; }

}  // namespace platform
