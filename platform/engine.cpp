/*
 * Owns the program's objects and drives them frame by frame: it builds them from templates and
 * scenes, calls their life-cycle hooks, resumes their routines and finally frees them. RunFrame
 * fixes the order of all this. Two things are put off: activation until the outermost build ends,
 * and the freeing of destroyed objects until FlushDestroyed. Hooks may add components, objects and
 * routines while a list is being walked, so those walks go by index and usually fix their count
 * beforehand.
 */
#include "platform/engine.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace platform {

// Without a config folder the settings get an empty path; joining the file name to an empty folder
// would give a path in the working folder.
Engine::Engine(Paths paths, EngineServices services)
    : paths_(std::move(paths)),
      services_(services),
      settings_(paths_.configDir.empty() ? std::filesystem::path() : paths_.configDir / kSettingsFileName,
                services.log) {
  // A data folder with a problem is reported and the engine carries on; leftovers are cleared only
  // from a usable one.
  if (const std::optional<std::string> problem = DataFolderProblem(paths_.dataDir)) {
    dataFolderWritable_ = false;
    log().Error("files", *problem + "; progress is not being saved");
  } else {
    RemoveLeftoverTemporaries(paths_.dataDir, log());
  }
  engineLines_ = debug_.Register("engine", [this](DebugWriter& out) {
    out.Line("scene", activeScene_);
    out.Line("objects", objects_.size());
  });
  objectPage_ = debug_.AddPage("objects", [this](DebugWriter& out) {
    out.Line("object", ObjectTree::kLegend);
    objectTree_.Write(*this, [&out](std::string_view name, std::string_view state) { out.Line(name, state); });
  });
}

Engine::~Engine() {
  for (RunningRoutine& routine : routines_) {
    if (routine.handle) routine.handle.destroy();
  }
  // The handles are dangling now, and FlushDestroyed below calls StopAllRoutines, which would
  // destroy them a second time.
  routines_.clear();
  // Tear down every object, roots first, so OnDestroy sees a whole world.
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->parent() == nullptr && !object->destroyed()) roots.push_back(object.get());
  }
  for (GameObject* root : roots) Destroy(root);
  // Done here while the engine's members still exist, since the OnDisable and OnDestroy hooks may
  // call back into it.
  FlushDestroyed();
}

// --- Objects ---------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  // meshRenderers() sorts by this number, so its order does not depend on when a renderer was
  // registered.
  object->creationOrder_ = objectsCreated_++;
  if (parent != nullptr) object->SetParent(parent, false);
  return object;
}

// Marks the object and everything below it at once, so Find passes them over, but frees nothing
// until FlushDestroyed. A parent is queued before its children, unless a child was destroyed
// earlier.
void Engine::Destroy(GameObject* object) {
  if (object == nullptr || object->destroyed_) return;
  object->destroyed_ = true;
  destroyQueue_.push_back(object);
  for (GameObject* child : object->children_) Destroy(child);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  GameObject* root = object;
  while (root->parent() != nullptr) root = root->parent();
  // The mark goes on the root because LoadPendingScene looks only at roots; the whole tree around
  // the object therefore survives.
  root->surviveSceneChange_ = true;
}

GameObject* Engine::Find(const std::string& name) const {
  for (const auto& object : objects_) {
    // Where names repeat, the object created first is returned.
    if (!object->destroyed() && object->name() == name && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

GameObject* Engine::FindIncludingInactive(const std::string& name) const {
  for (const auto& object : objects_) {
    if (!object->destroyed() && object->name() == name) return object.get();
  }
  return nullptr;
}

// --- Templates and scenes ------------------------------------------------------

void Engine::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  templates_[path] = std::move(builder);
}

bool Engine::HasTemplate(const std::string& path) const { return templates_.contains(path); }

GameObject* Engine::Instantiate(const std::string& path, GameObject* parent) {
  const auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  // Built as one unit, so that Awake runs only once the copy is complete, renamed and under its
  // parent.
  return Build([&]() -> GameObject* {
    GameObject* root = it->second(*this);
    if (root == nullptr) return nullptr;
    // A template whose root is named "Coin" must be looked up as "Coin(Clone)".
    root->SetName(root->name() + "(Clone)");
    if (parent != nullptr) root->SetParent(parent, false);
    return root;
  });
}

void Engine::RegisterScene(int index, SceneBuilder builder) { scenes_[index] = std::move(builder); }

std::vector<int> Engine::registeredScenes() const {
  std::vector<int> indexes;
  indexes.reserve(scenes_.size());
  for (const auto& [index, builder] : scenes_) indexes.push_back(index);
  return indexes;
}

// Only notes the request. RunFrame loads the scene after the frame's updates, so the last request
// made before then wins.
void Engine::LoadScene(int index) { pendingScene_ = index; }

// Builds nest, and only the end of the outermost one activates anything. The list is swapped out
// first because the hooks called below may run builds of their own, which add to
// pendingActivation_.
void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> pending;
  pending.swap(pendingActivation_);
  for (GameObject* object : pending) {
    // Cleared before the hooks run, so that one of them can ask for this object again.
    object->activationPending_ = false;
    if (!object->destroyed()) RefreshActivation(object);
  }
}

void Engine::LoadPendingScene() {
  // Taken out first, so a LoadScene call made by a hook or by the scene's builder stays pending
  // for a later frame.
  const int index = std::exchange(pendingScene_, -1);
  const auto it = scenes_.find(index);
  if (it == scenes_.end()) {
    log().Warning("scenes", "scene " + std::to_string(index) + " is not built in this program; the screen stays");
    return;
  }
  for (const auto& object : objects_) {
    if (object->parent() == nullptr && !object->surviveSceneChange()) Destroy(object.get());
  }
  // The old scene's OnDestroy hooks finish before the new scene is built, and still see the old
  // index in activeScene_.
  FlushDestroyed();
  activeScene_ = index;
  popups_.ClearScreenBack();
  Build([&] { it->second(*this); });
}

// --- Life cycle ------------------------------------------------------------------

void Engine::OnComponentAdded(Component* component) {
  // The order of this list is the order in which Start, Update and LateUpdate are called.
  components_.push_back(component);
  // Outside a build this can run Awake and OnEnable before it returns.
  RefreshActivation(component->gameObject());
}

void Engine::RefreshActivation(GameObject* object) {
  if (buildDepth_ > 0) {
    // A scene of thousands of objects asks for each many times: a flag, not a search.
    if (!std::exchange(object->activationPending_, true)) pendingActivation_.push_back(object);
    return;
  }
  Activate(object, object->parent() == nullptr || object->parent()->activeInHierarchy());
}

// Walks the tree from the top, giving each component the hooks its new state calls for. Awake
// comes once in a component's life, OnEnable and OnDisable at each change. Each flag is set before
// its hook is called, so a hook that sets off another activation does not cause the same call
// twice.
void Engine::Activate(GameObject* object, bool parentActive) {
  const bool active = parentActive && object->activeSelf() && !object->destroyed();
  // Hooks may add components or children: index loops stay valid when the lists grow.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = object->components_[i].get();
    if (component->destroyed_) continue;
    const bool shouldRun = active && component->enabled_;
    if (shouldRun) {
      if (!component->awoken_) {
        component->awoken_ = true;
        component->Awake();
      }
      if (!component->onEnableCalled_) {
        component->onEnableCalled_ = true;
        component->OnEnable();
      }
    } else if (component->onEnableCalled_) {
      component->onEnableCalled_ = false;
      component->OnDisable();
      // A component disabled on an object that stays active keeps its routines.
      if (!active) StopAllRoutines(component);
    }
  }
  for (std::size_t i = 0; i < object->children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Activate(object->children_[i], active);
  }
}

void Engine::RunStarts() {
  // Components added by a Start wait for the next RunStarts, and until then Update and LateUpdate
  // pass them over.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (!component->started_ && component->isActiveAndEnabled()) {
      component->started_ = true;
      component->Start();
    }
  }
}

void Engine::NoticeScreenSize() {
  if (screen_.width == laidOutWidth_ && screen_.height == laidOutHeight_) return;
  // Stored before the handlers run, so each change of size is announced once.
  laidOutWidth_ = screen_.width;
  laidOutHeight_ = screen_.height;
  // By index: a handler may add components.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->awoken_ && !component->destroyed_) component->OnScreenSizeChanged();
  }
}

// Runs one frame. Time advances first, since waits and routines are measured against it; input and
// replies arrive before Update, so Update can act on them in the same frame. Routines run between
// Update and LateUpdate, which lets LateUpdate see the results of both.
void Engine::RunFrame(double realDeltaSeconds) {
  time_.Advance(realDeltaSeconds);
  NoticeScreenSize();
  if (input_.GetKeyDown(DebugInfo::kToggleKey)) debug_.SetShown(!debug_.shown());
  if (debug_.shown()) {
    if (input_.GetKeyDown(DebugInfo::kPageKey)) debug_.NextPage();
    if (input_.GetKeyDown(DebugInfo::kScrollUpKey)) debug_.Scroll(-1);
    if (input_.GetKeyDown(DebugInfo::kScrollDownKey)) debug_.Scroll(1);
  }
  RunStarts();
  // After Start, so a store that reads its file at start-up has done so before
  // a purchase or reward that arrives in its first frame changes and saves it.
  services_.native.AdvanceTime(realDeltaSeconds);
  services_.native.DeliverInbound(*this);
  http_->Poll();
  ui_.Process(input_.touches());
  // The keys that answer a popup before any screen sees them; a back key
  // answered here is not seen again by a screen that still reads it.
  if (input_.GetKeyUp(Key::Escape) && popups_.Back()) input_.ConsumeKeyUp(Key::Escape);
  if (input_.GetKeyUp(Key::Return)) popups_.Enter();
  // A component added during this walk is left out; it has not had its Start yet.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->started_ && component->isActiveAndEnabled()) component->Update();
  }
  RunRoutines();
  const std::size_t lateCount = components_.size();
  for (std::size_t i = 0; i < lateCount; ++i) {
    Component* component = components_[i];
    if (component->started_ && component->isActiveAndEnabled()) component->LateUpdate();
  }
  // Objects destroyed during the frame are freed only here, after the walks above, which go
  // through raw pointers.
  FlushDestroyed();
  if (pendingScene_ >= 0) {
    LoadPendingScene();
    // The new scene starts in the frame that loaded it, so the picture drawn
    // after the frame is the scene as its Start calls set it up.
    RunStarts();
  }
  // Comes last so that the lines describe the state the frame ends with, including a scene just
  // loaded.
  if (debug_.shown()) debug_.Collect();
}

// Only raises the request and passes it on; the OnApplicationQuit hooks are called by
// ApplicationQuit.
void Engine::Quit() {
  quitRequested_ = true;
  services_.system.Quit();
}

void Engine::ApplicationQuit() {
  // A second call does nothing, so no component is told twice.
  if (applicationQuit_) return;
  applicationQuit_ = true;
  // By index: a handler may add objects (a save's notice), which must not invalidate the walk.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->isActiveAndEnabled()) component->OnApplicationQuit();
  }
}

// Works in batches: an object destroyed by one of these hooks joins a fresh queue and is handled
// on the next turn. Within an object, the OnDisable calls all come before the first OnDestroy. A
// batch is freed only after its last hook, so its objects can still reach one another.
void Engine::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(destroyQueue_);
    for (GameObject* object : batch) {
      for (const auto& component : object->components_) {
        if (component->onEnableCalled_) {
          component->onEnableCalled_ = false;
          component->OnDisable();
        }
        StopAllRoutines(component.get());
      }
      for (const auto& component : object->components_) {
        // A component that never woke gets no OnDestroy, since there is no Awake to undo.
        if (component->awoken_) component->OnDestroy();
        component->destroyed_ = true;
        ui_.Forget(component.get());
      }
    }
    RemoveObjects(batch);
  }
}

void Engine::RemoveObjects(const std::vector<GameObject*>& batch) {
  const std::unordered_set<const GameObject*> gone(batch.begin(), batch.end());
  for (GameObject* object : batch) {
    // Only a parent that stays needs its child list changed; one in the same batch is about to go
    // as well.
    if (object->parent_ != nullptr && !gone.contains(object->parent_)) object->parent_->RemoveChild(object);
  }
  // Must come before objects_ is pruned: the test reads each component, and the components are
  // freed with their objects.
  std::erase_if(components_, [&gone](const Component* c) { return gone.contains(c->gameObject()); });
  std::erase_if(pendingActivation_, [&gone](const GameObject* o) { return gone.contains(o); });
  std::erase_if(objects_, [&gone](const std::unique_ptr<GameObject>& o) { return gone.contains(o.get()); });
}

// --- Routines ------------------------------------------------------------------------

void Engine::StartRoutine(Component* owner, Routine routine) {
  // From here on the engine owns the coroutine and must destroy it on every path.
  Routine::Handle handle = routine.Release();
  if (!handle) return;
  if (owner == nullptr || owner->destroyed_ || !owner->gameObject()->activeInHierarchy()) {
    handle.destroy();  // an inactive object cannot run routines
    return;
  }
  routines_.push_back(RunningRoutine{handle, owner});
  // Passed by index, because the routine may start others and make routines_ move.
  ResumeRoutine(routines_.size() - 1);
}

// Runs a routine to its next wait and records when it is due again. A routine may start another,
// which nests this call, so the outer handle and its stop flag are put aside and restored
// afterwards.
void Engine::ResumeRoutine(std::size_t index) {
  Routine::Handle handle = routines_[index].handle;
  const Routine::Handle outer = std::exchange(runningHandle_, handle);
  const bool outerStopped = std::exchange(runningRoutineStopped_, false);
  handle.resume();
  const bool stopped = runningRoutineStopped_;
  runningHandle_ = outer;
  runningRoutineStopped_ = outerStopped;

  // `routines_` may have grown while the routine ran; look the entry up again.
  RunningRoutine& entry = routines_[index];
  // StopAllRoutines cannot destroy a coroutine while it is running, so it raises a flag that is
  // acted on here, once control is back.
  if (stopped || handle.done()) {
    handle.destroy();
    // Emptied rather than erased, which keeps the other entries' indexes valid until RunRoutines
    // clears up.
    entry.handle = {};
    return;
  }
  const WaitCondition& wait = handle.promise().wait;
  entry.kind = wait.kind;
  entry.suspendedFrame = time_.frameCount();
  // The wait counts from the moment of suspension: 0.5 seconds asked for at 10.0 gives a wakeAt of
  // 10.5.
  switch (wait.kind) {
    case WaitCondition::Kind::RealSeconds: entry.wakeAt = time_.realtimeSinceStartup() + wait.seconds; break;
    case WaitCondition::Kind::ScaledSeconds: entry.wakeAt = time_.time() + wait.seconds; break;
    case WaitCondition::Kind::NextFrame: break;
  }
}

void Engine::RunRoutines() {
  // Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1 in doubles,
  // yet must satisfy a wait of one second.
  constexpr double kEpsilon = 1e-9;
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const RunningRoutine& entry = routines_[i];
    // Skips stopped entries and those that already ran this frame, so a wait for the next frame
    // really lasts until then.
    if (!entry.handle || entry.suspendedFrame >= time_.frameCount()) continue;
    bool due = true;
    if (entry.kind == WaitCondition::Kind::RealSeconds) {
      due = time_.realtimeSinceStartup() + kEpsilon >= entry.wakeAt;
    } else if (entry.kind == WaitCondition::Kind::ScaledSeconds) {
      due = time_.time() + kEpsilon >= entry.wakeAt;
    }
    if (due) ResumeRoutine(i);
  }
  // The list is compacted only after the walk, as erasing earlier would shift the indexes in use.
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

// May be called from inside a routine while RunRoutines walks the list, so entries are emptied and
// not erased.
void Engine::StopAllRoutines(const Component* owner) {
  for (RunningRoutine& entry : routines_) {
    if (entry.owner != owner || !entry.handle) continue;
    if (entry.handle == runningHandle_) {
      runningRoutineStopped_ = true;  // destroyed once it suspends
    } else {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
}

// --- Messages -------------------------------------------------------------------------

bool Engine::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  // Find passes over inactive objects and returns one match, so an inactive object is not reached
  // and objects sharing a name do not all hear the message.
  GameObject* object = Find(objectName);
  if (object == nullptr) return false;
  bool received = false;
  // A handler may add components to its own object.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = object->components_[i].get();
    // The message is offered to every live component on the object, even after one has taken it.
    if (!component->destroyed_ && component->ReceiveMessage(method, text)) received = true;
  }
  return received;
}

// --- Physics and cameras ------------------------------------------------------------

std::optional<RaycastHit> Engine::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
  std::optional<RaycastHit> best;
  for (BoxCollider* collider : colliders_) {
    GameObject* object = collider->gameObject();
    if (!collider->isActiveAndEnabled() || (layers::Mask(object->layer()) & layerMask) == 0u) continue;
    const auto distance = IntersectBox(ray, *collider);
    if (!distance || *distance > maxDistance) continue;
    // Strictly nearer, so of two colliders at equal distance the one registered first is kept.
    if (!best || *distance < best->distance) {
      // The direction is normalised because the distance is used as a length along the ray.
      best = RaycastHit{object, collider, ray.origin + glm::normalize(ray.direction) * *distance, *distance};
    }
  }
  return best;
}

void Engine::RegisterCamera(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) return;
  cameras_.push_back(camera);
  // Lower depth comes first, and the stable sort keeps cameras of equal depth in the order they
  // were registered.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Engine::UnregisterCamera(Camera* camera) { std::erase(cameras_, camera); }

void Engine::RegisterMeshRenderer(MeshRenderer* renderer) {
  // Remembering its place lets a renderer be removed without a search.
  renderer->listSlot_ = meshRenderers_.size();
  meshRenderers_.push_back(renderer);
  meshRenderersInOrder_ = false;
}

// Swapped out now, put back in order when next read.
void Engine::UnregisterMeshRenderer(MeshRenderer* renderer) {
  // The last renderer takes the freed place: removing B from A, B, C, D leaves A, D, C. The
  // renderer must be registered, or its listSlot_ would point at another's place.
  MeshRenderer* last = meshRenderers_.back();
  meshRenderers_[renderer->listSlot_] = last;
  last->listSlot_ = renderer->listSlot_;
  meshRenderers_.pop_back();
  meshRenderersInOrder_ = false;
}

const std::vector<MeshRenderer*>& Engine::meshRenderers() const {
  if (!meshRenderersInOrder_) {
    std::sort(meshRenderers_.begin(), meshRenderers_.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
      return a->gameObject()->creationOrder_ < b->gameObject()->creationOrder_;
    });
    // Sorting moved the renderers, so their places are written anew; removal relies on them.
    for (std::size_t slot = 0; slot < meshRenderers_.size(); ++slot) meshRenderers_[slot]->listSlot_ = slot;
    meshRenderersInOrder_ = true;
  }
  return meshRenderers_;
}

void Engine::RegisterCollider(BoxCollider* collider) {
  // Registering a collider again changes nothing.
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Engine::UnregisterCollider(BoxCollider* collider) { std::erase(colliders_, collider); }

// --- Resources -------------------------------------------------------------------------

std::optional<std::string> Engine::LoadTextResource(const std::string& name) {
  // Resource names are plain words; anything that could walk out of the folder is refused.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
    log().Warning("resources", "refused the text resource name \"" + name + "\"");
    return std::nullopt;
  }
  const std::filesystem::path file = TextResourcePath(paths_.assetDir, name);
  std::optional<std::string> text = ReadTextFile(file);
  if (!text) log().Warning("resources", "cannot read the text resource " + file.string());
  return text;
}

// Each path is loaded once and then shared. A failed load is not remembered, so the device is
// asked again next time.
const AudioClip* Engine::LoadAudioClip(const std::string& path) {
  if (const auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  const int handle = services_.audio.LoadClip(path);
  if (handle < 0) return nullptr;
  // Held by pointer so that the clip's address stays the same as clips_ grows, since callers keep
  // that address.
  auto clip = std::make_unique<AudioClip>(AudioClip{path, handle});
  const AudioClip* raw = clip.get();
  clips_[path] = std::move(clip);
  return raw;
}

}  // namespace platform
