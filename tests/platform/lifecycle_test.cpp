/*
 * Runs small scenes frame by frame and checks when components hear their callbacks. Recorder
 * components write each callback as a tagged line into a Journal owned by the test, which compares
 * the whole list, so a missing, extra or misplaced call fails. The later tests use the engine's
 * lookups and small local components to check scenes, templates, messages and singletons.
 * Destruction, scene loads and a new screen size are asked for first and checked after a frame has
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_game.h"

namespace {

using platform::headless::HeadlessGame;

// Several recorders can write to one journal, so the lines also show the order of calls between
// components.
struct Journal {
  std::vector<std::string> lines;
};

// Writes tag:callback, so a recorder tagged "v" logs "v:update". The tag tells recorders apart
// when they share a journal.
struct Recorder : platform::Component {
  Recorder(Journal& log, std::string name) : journal(log), tag(std::move(name)) {}
  Journal& journal;
  std::string tag;
  void Log(const char* what) { journal.lines.push_back(tag + ":" + what); }
  void Awake() override { Log("awake"); }
  void OnEnable() override { Log("enable"); }
  void Start() override { Log("start"); }
  void Update() override { Log("update"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }
  void OnScreenSizeChanged() override { Log("resized"); }
};

// Creates another object from inside its Update, once.
struct Spawner : platform::Component {
  explicit Spawner(Journal& log) : journal(log) {}
  Journal& journal;
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    // Without this flag the second frame of the test would make another child and log it again.
    spawned = true;
    // The child's awake and enable lines are written during this call, ahead of "spawned", which
    // shows that waking is not put off until later in the frame.
    engine().CreateObject("child")->AddComponent<Recorder>(journal, "child");
    journal.lines.push_back("spawned");
  }
};

TEST(LifeCycle, ObjectCreatedDuringAFrameAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Journal journal;  // outlives the game, whose teardown still logs
  HeadlessGame game;
  game.engine().CreateObject("spawner")->AddComponent<Spawner>(journal);
  game.RunFrames(2);
  // Two frames run but the child updates once: it starts and updates in the frame after the one
  // that made it.
  const std::vector<std::string> expected = {"child:awake", "child:enable", "spawned", "child:start", "child:update"};
  EXPECT_EQ(journal.lines, expected);
}

TEST(LifeCycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  Journal journal;  // outlives the game, whose teardown still logs
  HeadlessGame game;
  platform::GameObject* object = game.engine().CreateObject("victim");
  object->AddComponent<Recorder>(journal, "v");
  game.RunFrames(1);
  // Drops the lines from waking and the first frame, so the list holds only what follows Destroy.
  journal.lines.clear();
  game.engine().Destroy(object);
  EXPECT_TRUE(object->destroyed());  // marked now, still alive this frame
  game.RunFrames(1);
  // A marked object still gets its update in that frame; only then is it disabled and destroyed,
  // in that order.
  const std::vector<std::string> expected = {"v:update", "v:disable", "v:destroy"};
  EXPECT_EQ(journal.lines, expected);
  EXPECT_EQ(game.engine().Find("victim"), nullptr);
}

TEST(LifeCycle, InactiveObjectsWaitForActivationAndDestroyingAParentTakesItsChildren) {
  Journal journal;  // outlives the game, whose teardown still logs
  HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* parent = engine.CreateObject("parent");
  // The child itself is never switched off; its parent being inactive is enough to hold back its
  // Awake.
  parent->SetActive(false);
  platform::GameObject* child = engine.CreateObject("child", parent);
  child->AddComponent<Recorder>(journal, "c");
  game.RunFrames(1);
  EXPECT_TRUE(journal.lines.empty());
  parent->SetActive(true);
  game.RunFrames(1);
  const std::vector<std::string> expected = {"c:awake", "c:enable", "c:start", "c:update"};
  EXPECT_EQ(journal.lines, expected);
  engine.Destroy(parent);
  game.RunFrames(1);
  // This lookup also sees hidden objects, so a null result means the child is gone and not merely
  // inactive.
  EXPECT_EQ(engine.FindIncludingInactive("child"), nullptr);
}

TEST(LifeCycle, AChangedScreenSizeIsToldOnceBeforeTheFrameToEveryWokenComponentShownOrHidden) {
  Journal journal;  // outlives the game, whose teardown still logs
  HeadlessGame game;
  platform::Engine& engine = game.engine();
  engine.CreateObject("shown")->AddComponent<Recorder>(journal, "s");
  platform::GameObject* hidden = engine.CreateObject("hidden");
  hidden->AddComponent<Recorder>(journal, "h");
  platform::GameObject* asleep = engine.CreateObject("asleep");
  asleep->SetActive(false);
  asleep->AddComponent<Recorder>(journal, "never woken");
  game.RunFrames(1);
  // Hidden only after a frame in which it was awake, unlike asleep, which was inactive before it
  // got its component. Having been woken, not being shown, decides who hears of a resize.
  hidden->SetActive(false);
  game.RunFrames(1);
  journal.lines.clear();

  game.ResizeScreen(1280, 720);
  EXPECT_TRUE(journal.lines.empty()) << "not before the next frame";
  game.RunFrames(2);
  // Over two frames each resize line comes once, ahead of the first update, and the hidden
  // recorder gets no update at all.
  const std::vector<std::string> expected = {"s:resized", "h:resized", "s:update", "s:update"};
  EXPECT_EQ(journal.lines, expected);

  journal.lines.clear();
  game.ResizeScreen(1280, 720);
  game.RunFrames(1);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"s:update"}) << "the same size again is no change";
}

TEST(LifeCycle, ScenesReplaceTheirObjectsAndSurvivorsStay) {
  HeadlessGame game;
  platform::Engine& engine = game.engine();
  engine.RegisterScene(3, [](platform::Engine& e) { e.CreateObject("menu"); });
  engine.RegisterScene(4, [](platform::Engine& e) { e.CreateObject("ingame"); });
  // Marked before the first load, so the survivor has to live through both scene changes.
  engine.DontDestroyOnLoad(engine.CreateObject("survivor"));
  engine.LoadScene(3);
  game.RunFrames(1);
  EXPECT_EQ(engine.activeScene(), 3);
  ASSERT_NE(engine.Find("menu"), nullptr);
  engine.LoadScene(4);
  game.RunFrames(1);
  EXPECT_EQ(engine.Find("menu"), nullptr);
  EXPECT_NE(engine.Find("ingame"), nullptr);
  EXPECT_NE(engine.Find("survivor"), nullptr);
}

TEST(LifeCycle, TemplatesBuildCompleteBeforeAwake) {
  HeadlessGame game;
  platform::Engine& engine = game.engine();
  struct CountsChildren : platform::Component {
    // Minus one tells an Awake that never ran from one that found no children.
    int seen = -1;
    void Awake() override { seen = gameObject()->childCount(); }
  };
  engine.RegisterTemplate("Prefabs/Thing", [](platform::Engine& e) {
    platform::GameObject* root = e.CreateObject("Thing");
    // Added before the children on purpose. If Awake ran at once, as it does for an active object
    // made outside a template, seen would be 0; the expected 2 shows that waking waits until both
    // children are there.
    root->AddComponent<CountsChildren>();
    e.CreateObject("a", root);
    e.CreateObject("b", root);
    return root;
  });
  platform::GameObject* thing = engine.Instantiate("Prefabs/Thing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->name(), "Thing(Clone)");
  EXPECT_EQ(thing->GetComponent<CountsChildren>()->seen, 2);
  EXPECT_EQ(engine.Instantiate("Prefabs/Missing"), nullptr);
}

TEST(LifeCycle, MessagesReachTheNamedObjectsRegisteredMethods) {
  HeadlessGame game;
  platform::Engine& engine = game.engine();
  struct Listener : platform::Component {
    std::string got;
    void Awake() override {
      // Registering in Awake is early enough: it runs while the component is being added, so the
      // test can send a message before any frame.
      RegisterMessage("SetVersion", [this](const std::string& text) { got = text; });
    }
  };
  Listener& listener = *engine.CreateObject("store")->AddComponent<Listener>();
  EXPECT_TRUE(engine.SendMessage("store", "SetVersion", "1.2.3"));
  EXPECT_EQ(listener.got, "1.2.3");
  EXPECT_FALSE(engine.SendMessage("store", "NoSuchMethod", "x"));
  EXPECT_FALSE(engine.SendMessage("Nobody", "SetVersion", "x"));
  // Inbound native messages arrive at the start of the next frame.
  game.native().QueueInbound("store", "SetVersion", "2.0");
  // Still the old text, because a queued message waits for the next frame, while SendMessage
  // delivers before it returns.
  EXPECT_EQ(listener.got, "1.2.3");
  game.RunFrames(1);
  EXPECT_EQ(listener.got, "2.0");
}

TEST(LifeCycle, SingletonsAreFoundOrCreatedOnceAndSurvive) {
  HeadlessGame game;
  platform::Engine& engine = game.engine();
  struct Store : platform::Component {};
  engine.RegisterScene(1, [](platform::Engine&) {});
  Store& first = engine.FindOrCreateSingleton<Store>("store");
  engine.LoadScene(1);
  game.RunFrames(1);
  // Comparing addresses shows that the scene load left the store alive and that the second call
  // found it and did not make another.
  EXPECT_EQ(&engine.FindOrCreateSingleton<Store>("store"), &first);
}

}  // namespace
