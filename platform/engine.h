#pragma once
// The engine context: one per program run or per test. It owns every scene
// object, runs the frame loop, loads scenes, builds object templates, delivers
// messages by object name and holds the services (audio, native layer, log,
// settings, files, randomness). Nothing in the engine layer is global.
//
// One frame, in order:
//   0. a screen size that changed since the last frame is told (OnScreenSizeChanged)
//   1. Start runs for components that have not started
//   2. inbound native messages are delivered, then HTTP answers
//   3. the UI event system handles the touches
//   4. Update
//   5. routines whose wait is over resume
//   6. LateUpdate
//   7. destroyed objects go (OnDisable, OnDestroy), then a requested scene loads
//   8. while the debug overlay is shown, its shown page's providers write their lines

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/debug_info.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/native_layer.h"
#include "platform/object_tree.h"
#include "platform/physics.h"
#include "platform/player_notices.h"
#include "platform/popup_stack.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/settings.h"
#include "platform/system_services.h"
#include "platform/text_fit.h"
#include "platform/text_measure.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace platform {

// The backend writes the size whenever the window's changes; the engine
// notices it at the next frame.
struct Screen {
  int width = 720;  // pixels
  int height = 1280;
  int targetFrameRate = 40;
  bool keepScreenOn = false;
};

// The backend's implementations of the services the engine hands out.
struct EngineServices {
  AudioDevice& audio;
  NativeLayer& native;
  SystemServices& system;
  RandomSource& random;
  Log& log;
};

class Engine : public InboundSink {
 public:
  // Makes the data folder when missing and removes the temporary files of
  // writes that did not finish; a folder that cannot be written is logged
  // once, and the game runs on without saving (dataFolderWritable()).
  Engine(Paths paths, EngineServices services);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- Objects ------------------------------------------------------------
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Removes the object and its children at the end of the frame.
  void Destroy(GameObject* object);
  // Marks a root object (and so its children) to outlive scene changes.
  void DontDestroyOnLoad(GameObject* object);
  // First active object with this name, in creation order.
  GameObject* Find(const std::string& name) const;
  GameObject* FindIncludingInactive(const std::string& name) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (const auto& object : objects_) {
      if (object->destroyed() || !object->activeInHierarchy()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // The game's named singletons: the component T on the object `name`,
  // created on first use and kept across scenes.
  template <typename T>
  T& FindOrCreateSingleton(const std::string& name) {
    if (GameObject* object = FindIncludingInactive(name)) {
      if (T* existing = object->GetComponent<T>()) return *existing;
    }
    GameObject* object = CreateObject(name);
    DontDestroyOnLoad(object);
    return *object->AddComponent<T>();
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // --- Object templates ("Prefabs/...") -------------------------------------
  // A builder creates the template's root object (and its children) and returns it.
  using TemplateBuilder = std::function<GameObject*(Engine&)>;
  void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  bool HasTemplate(const std::string& path) const;
  // Builds a fresh copy, named like the template with "(Clone)" added, or
  // returns null when no template has this path.
  GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

  // --- Scenes ---------------------------------------------------------------
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(int index, SceneBuilder builder);
  // The indexes of the registered scenes, in order.
  std::vector<int> registeredScenes() const;
  // Loads at the end of the current frame; the old scene's objects go first.
  void LoadScene(int index);
  int activeScene() const { return activeScene_; }
  // Runs a builder with activation held back until it returns, so that the
  // objects it makes see each other complete in their Awake.
  template <typename F>
  auto Build(F&& build) {
    ++buildDepth_;
    struct Release {
      Engine* engine;
      ~Release() { engine->EndBuild(); }
    } release{this};
    return build();
  }

  // --- Frame ----------------------------------------------------------------
  void RunFrame(double realDeltaSeconds);
  bool quitRequested() const { return quitRequested_; }
  void Quit();
  // The program ends: OnApplicationQuit on every active component, once. The
  // program calls it when its frame loop stops, however it stopped.
  void ApplicationQuit();

  // --- Messages ---------------------------------------------------------------
  // Delivers to every component of the named active object that registered
  // the method. Returns false when nothing received it.
  bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text) override;

  // --- Physics ------------------------------------------------------------------
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1000.0f, std::uint32_t layerMask = ~0u) const;

  // --- Services -----------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  EventSystem& ui() { return ui_; }
  const EventSystem& ui() const { return ui_; }
  // The popups over the screen and the back and Enter keys (platform/popup_stack.h).
  PopupStack& popups() { return popups_; }
  const PopupStack& popups() const { return popups_; }
  MaterialLibrary& materials() { return materials_; }
  // The debug overlay's lines and marks; DebugInfo::kToggleKey shows and hides it,
  // and DebugInfo::kPageKey turns from the state to the object tree.
  DebugInfo& debug() { return debug_; }
  const DebugInfo& debug() const { return debug_; }
  Settings& settings() { return settings_; }
  const Paths& paths() const { return paths_; }
  bool dataFolderWritable() const { return dataFolderWritable_; }
  // The forms the window draws Han characters in: the player's language's.
  void SetHanForms(HanForms forms) { hanForms_ = forms; }
  HanForms hanForms() const { return hanForms_; }
  // The room a label's text takes: the window's fonts, or an estimate without them.
  TextMeasure& textMeasure() { return *textMeasure_; }
  void SetTextMeasure(TextMeasure* measure) { textMeasure_ = measure != nullptr ? measure : &estimatedText_; }
  // A save of the player's progress failed this run (logged where it failed);
  // a headless run then fails.
  void ReportSaveFailure() { saveFailed_ = true; }
  bool saveFailed() const { return saveFailed_; }
  PlayerNotices& notices() { return notices_; }
  // HTTP GET, polled once a frame after the native messages. Without a client
  // set, every request fails.
  HttpClient& http() { return *http_; }
  void SetHttpClient(HttpClient* client) { http_ = client != nullptr ? client : &noHttp_; }
  Log& log() { return services_.log; }
  RandomSource& random() { return services_.random; }
  AudioDevice& audio() { return services_.audio; }
  NativeLayer& native() { return services_.native; }
  SystemServices& system() { return services_.system; }
  // Cameras in draw order (depth, then enable order).
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Enabled mesh renderers of active objects, in their objects' creation order.
  const std::vector<MeshRenderer*>& meshRenderers() const;
  // The first enabled camera, as the engine's "main camera".
  Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

  // Shipped text resources by name ("cube2stage" reads assets/text/cube2stage.txt);
  // one that is missing or refused leaves a warning.
  std::optional<std::string> LoadTextResource(const std::string& name);
  // Audio clip by resource path ("sound/05"), loaded once; null when missing.
  const AudioClip* LoadAudioClip(const std::string& path);

  // --- Component bookkeeping (used by Component and GameObject) -----------------
  void OnComponentAdded(Component* component);
  void RefreshActivation(GameObject* object);
  void StartRoutine(Component* owner, Routine routine);
  void StopAllRoutines(const Component* owner);
  void RegisterCamera(Camera* camera);
  void UnregisterCamera(Camera* camera);
  void RegisterMeshRenderer(MeshRenderer* renderer);
  void UnregisterMeshRenderer(MeshRenderer* renderer);
  void RegisterCollider(BoxCollider* collider);
  void UnregisterCollider(BoxCollider* collider);

 private:
  struct RunningRoutine {
    Routine::Handle handle;
    Component* owner = nullptr;
    WaitCondition::Kind kind = WaitCondition::Kind::NextFrame;
    double wakeAt = 0.0;
    long suspendedFrame = 0;
  };

  void EndBuild();
  void ResumeRoutine(std::size_t index);
  void RunRoutines();
  void RunStarts();
  void NoticeScreenSize();
  void FlushDestroyed();
  void RemoveObjects(const std::vector<GameObject*>& batch);
  void LoadPendingScene();
  void Activate(GameObject* object, bool parentActive);

  Paths paths_;
  EngineServices services_;
  Settings settings_;
  Time time_;
  Input input_;
  Screen screen_;
  int laidOutWidth_ = screen_.width;  // the size the components last heard of
  int laidOutHeight_ = screen_.height;
  EventSystem ui_;
  PopupStack popups_;
  MaterialLibrary materials_;
  DebugInfo debug_;
  DebugRegistration engineLines_;
  ObjectTree objectTree_;
  DebugRegistration objectPage_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; Update order
  std::vector<GameObject*> destroyQueue_;
  std::vector<GameObject*> pendingActivation_;
  std::vector<Camera*> cameras_;
  // Put in order when next read: a scene switches thousands on and off at once.
  mutable std::vector<MeshRenderer*> meshRenderers_;
  mutable bool meshRenderersInOrder_ = true;
  long long objectsCreated_ = 0;
  std::vector<BoxCollider*> colliders_;
  std::vector<RunningRoutine> routines_;
  Routine::Handle runningHandle_;
  bool runningRoutineStopped_ = false;

  std::map<std::string, TemplateBuilder> templates_;
  std::map<int, SceneBuilder> scenes_;
  std::map<std::string, std::unique_ptr<AudioClip>> clips_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  int buildDepth_ = 0;
  bool quitRequested_ = false;
  bool applicationQuit_ = false;
  bool dataFolderWritable_ = true;
  HanForms hanForms_ = HanForms::Korean;
  bool saveFailed_ = false;
  PlayerNotices notices_;
  NoHttpClient noHttp_;
  HttpClient* http_ = &noHttp_;
  EstimatedTextMeasure estimatedText_{services_.log};
  TextMeasure* textMeasure_ = &estimatedText_;
};

}  // namespace platform
