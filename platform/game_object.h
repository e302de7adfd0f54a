#pragma once
// A scene object: a name, an active flag, a render layer, a transform, ordered
// children and components. Objects are owned by the Engine; everyone else
// holds plain non-owning pointers, valid until the object is destroyed.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"

namespace platform {

class Component;
class Engine;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Active flags: self, and in hierarchy (self and every ancestor).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Sets the layer of this object and everything below it.
  void SetLayerRecursively(int layer);

  // --- Hierarchy -------------------------------------------------------
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Re-parents; by default the world position, rotation and scale stay.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Direct child with this name, or a path of names separated by "/".
  GameObject* Find(const std::string& path) const;

  // --- Transform --------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MoveWorld();
  }
  void SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    MoveWorld();
  }
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MoveWorld();
  }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 localEulerAngles() const;
  Vec3 eulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);

  // Rotates about a world point and world axis by `degrees` (right-hand rule).
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  // Rotates by `degrees` about a world axis through the object's own position.
  void Rotate(Vec3 worldAxis, float degrees);

  // Kept until this object or an ancestor moves: the renderer asks for every
  // drawn object's every frame, and most stand still.
  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  // --- Components -------------------------------------------------------
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    AttachComponent(std::move(owned));
    return component;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !IsDestroyed(*component)) {
        return typed;
      }
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_) {
      if (T* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    if (T* own = GetComponent<T>()) out.push_back(own);
    for (GameObject* child : children_) child->GetComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyed() const { return destroyed_; }
  bool surviveSceneChange() const { return surviveSceneChange_; }

 private:
  friend class Engine;
  void AttachComponent(std::unique_ptr<Component> component);
  static bool IsDestroyed(const Component& component);
  void RemoveChild(GameObject* child);
  // Drops the kept world matrix of this object and everything below it.
  void MoveWorld();

  Engine* engine_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool surviveSceneChange_ = false;
  bool activationPending_ = false;  // queued by the engine until the scene being built is done
  int layer_ = 0;
  long long creationOrder_ = 0;  // set by the engine
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityQuat();
  Vec3 localScale_{1.0f};
  // A stale object's descendants are all stale, so marking stops at the first stale one.
  mutable Mat4 world_{1.0f};
  mutable bool worldKept_ = false;
};

}  // namespace platform
