/*
 * Checks when components are woken, started, updated, switched off and destroyed, and how the
 * scene finds and places objects. Most tests build a scene through TestApp::Load, let frames pass
 * with Step, and compare the calls a Recorder wrote to its journal with an exact list, so both
 * missing and extra calls fail. Journals are often cleared just before the change under test, so
 * that only its effects remain. Objects belong to the scene; the tests hold plain pointers or Refs
 * to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/TestApp.h"

namespace {

// Writes every lifecycle call into a shared journal.
class Recorder : public Component {
public:
    // Not owned, and null until a test sets it; while it is null, Note drops the call. Teardown
    // still calls OnDisable and OnDestroy, so the journal has to live longer than the component.
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";
    // Counted instead of journalled, so the expected lists don't grow with the number of frames.
    int updates = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "FocusGained" : "FocusLost"); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeAndEnableAtCreationStartOnceBeforeFirstUpdate) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    TestApp t;
    Recorder* recorder = nullptr;
    t.Load([&](Scene& scene) {
        recorder = &scene.CreateObject("A").AddComponent<Recorder>();
        recorder->journal = &journal;  // set before Awake: the scene build defers waking
    });
    // Awake and OnEnable have run by the time Load returns; Start waits for the first frame.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    t.Step(3);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start"}));
    // Start and the first Update share a frame, so three steps give three updates, not two.
    EXPECT_EQ(recorder->updates, 3);
}

TEST(Lifecycle, SwitchingOffAndOnNotifiesChildrenAndStopsUpdates) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    TestApp t;
    GameObject* parent = nullptr;
    Recorder* child = nullptr;
    t.Load([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        child = &scene.CreateObject("Child", &parent->transform()).AddComponent<Recorder>();
        child->journal = &journal;
    });
    t.Step();
    journal.clear();
    // Only the parent's own switch changes. The child goes inactive through the hierarchy, so it
    // comes back when the parent does.
    parent->SetActive(false);
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    // Find passes over objects that are inactive in the hierarchy.
    EXPECT_EQ(t.scene().Find("Child"), nullptr);
    const int updatesBefore = child->updates;
    t.Step(2);
    EXPECT_EQ(child->updates, updatesBefore);
    parent->SetActive(true);
    // Coming back repeats neither Awake nor Start, since the child has had both already.
    EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable"}));
    t.Step();
    EXPECT_EQ(child->updates, updatesBefore + 1);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenFirstSwitchedOn) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    TestApp t;
    GameObject* object = nullptr;
    t.Load([&](Scene& scene) {
        object = &scene.CreateObject("Sleeper");
        // Switched off while the build still defers waking, so not even Awake runs when the scene
        // is loaded.
        object->SetActive(false);
        object->AddComponent<Recorder>().journal = &journal;
    });
    t.Step();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    t.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start"}));
}

// As a pool's copies are: woken, then put away before their first frame. Each starts on the frame
// it comes back, however it comes back, and copies back on the same frame start in the order they
// were made.
TEST(Lifecycle, ACopyPutAwayBeforeItsStartStartsWhenItComesBack) {
    struct Case {
        const char* what;
        void (*putAway)(Recorder&);
        void (*bringBack)(Recorder&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointers in Case.
    const Case cases[] = {
        {"its object", [](Recorder& r) { r.gameObject().SetActive(false); },
         [](Recorder& r) { r.gameObject().SetActive(true); }},
        {"its parent", [](Recorder& r) { r.transform().Parent()->gameObject().SetActive(false); },
         [](Recorder& r) { r.transform().Parent()->gameObject().SetActive(true); }},
        {"itself", [](Recorder& r) { r.SetEnabled(false); }, [](Recorder& r) { r.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal;  // outlives the scene, whose teardown still writes to it
        TestApp t;
        std::vector<Recorder*> copies;
        t.Load([&](Scene& scene) {
            for (const char* label : {"first", "second"}) {
                GameObject& holder = scene.CreateObject(std::string(label) + "Holder");
                Recorder& copy = scene.CreateObject(label, &holder.transform()).AddComponent<Recorder>();
                copy.journal = &journal;
                copy.label = label;
                copies.push_back(&copy);
            }
        });
        // The copies have had Awake and OnEnable from Load, but no frame has passed, so their
        // Start is still owed.
        for (Recorder* copy : copies) c.putAway(*copy);
        journal.clear();
        t.Step(3);
        EXPECT_TRUE(journal.empty());
        // Brought back in reverse, so that starting them in order of return would put "second"
        // first and fail.
        c.bringBack(*copies[1]);
        c.bringBack(*copies[0]);
        // Drops the OnEnable calls of the return, leaving only the Starts for the check.
        journal.clear();
        t.Step();
        EXPECT_EQ(journal, (Journal{"first.Start", "second.Start"}));
        EXPECT_EQ(copies[0]->updates, 1);
    }
}

// The scene keeps what it found between lookups; every change that decides the answer must reach it.
TEST(Lifecycle, FindObjectOfTypeFollowsObjectsSwitchedDestroyedAndGivenComponents) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    TestApp t;
    GameObject* parent = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    t.Load([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        first = &scene.CreateObject("First", &parent->transform());
        second = &scene.CreateObject("Second");
    });
    Scene& scene = t.scene();
    // Searches afresh on each call, so every check below goes through whatever the scene has kept
    // since the last one.
    const auto found = [&] {
        Recorder* recorder = scene.FindObjectOfType<Recorder>();
        return recorder ? recorder->gameObject().name : std::string("none");
    };
    EXPECT_EQ(found(), "none");
    second->AddComponent<Recorder>().journal = &journal;
    EXPECT_EQ(found(), "Second");
    first->AddComponent<Recorder>().journal = &journal;
    // First got its Recorder after Second did, but it was created earlier. The answer follows the
    // order of the objects, not the order in which components were added.
    EXPECT_EQ(found(), "First");
    parent->SetActive(false);
    // First is now inactive through its parent, so the search moves on to the next active object.
    EXPECT_EQ(found(), "Second");
    parent->SetActive(true);
    EXPECT_EQ(found(), "First");
    scene.CreateObject("Third").AddComponent<Recorder>().journal = &journal;
    EXPECT_EQ(found(), "First");
    scene.Destroy(*parent);
    // Destroying Parent takes First with it, and the search skips both at once, although
    // destruction itself waits for the end of the frame.
    EXPECT_EQ(found(), "Second");
    t.Step();
    scene.Destroy(*second);
    t.Step();
    EXPECT_EQ(found(), "Third");
}

// Kinds of component that are no Recorder, more of them than a search remembers.
template <int N>
class Bystander : public Component {};

// A Recorder of another kind, found by a search for Recorder.
class LoudRecorder : public Recorder {};

TEST(Lifecycle, ASearchFindsEveryKindOfTheTypeAmongManyKindsThatAreNot) {
    TestApp t;
    t.Load([](Scene& scene) {
        // Each Bystander<N> is a class of its own, so every object puts nine unrelated kinds in
        // front of the search. A Recorder is added after them, as the last component of its
        // object.
        const auto crowd = [&scene](const char* name) {
            GameObject& object = scene.CreateObject(name);
            object.AddComponent<Bystander<1>>();
            object.AddComponent<Bystander<2>>();
            object.AddComponent<Bystander<3>>();
            object.AddComponent<Bystander<4>>();
            object.AddComponent<Bystander<5>>();
            object.AddComponent<Bystander<6>>();
            object.AddComponent<Bystander<7>>();
            object.AddComponent<Bystander<8>>();
            object.AddComponent<Bystander<9>>();
            return &object;
        };
        crowd("Crowd");
        crowd("Loud")->AddComponent<LoudRecorder>();
        crowd("Crowd");
        crowd("Plain")->AddComponent<Recorder>();
        crowd("Loud too")->AddComponent<LoudRecorder>();
    });
    Scene& scene = t.scene();
    ASSERT_NE(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>()->gameObject().name, "Loud");
    std::vector<std::string> names;
    for (Recorder* recorder : scene.FindObjectsOfType<Recorder>())
        names.push_back(recorder->gameObject().name);
    // Both kinds come back together in the order their objects were created, not grouped by kind.
    EXPECT_EQ(names, (std::vector<std::string>{"Loud", "Plain", "Loud too"}));
    // A plain Recorder is not a LoudRecorder, so searching for the derived type leaves out
    // "Plain".
    EXPECT_EQ(scene.FindObjectsOfType<LoudRecorder>().size(), 2u);
}

TEST(Lifecycle, FocusChangesReachOnlyActiveEnabledComponentsOncePerChange) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    TestApp t;
    t.Load([&](Scene& scene) {
        const auto add = [&](const char* label) -> Recorder& {
            Recorder& recorder = scene.CreateObject(label).AddComponent<Recorder>();
            recorder.journal = &journal;
            recorder.label = label;
            return recorder;
        };
        add("awake");
        add("off").gameObject().SetActive(false);
        add("disabled").SetEnabled(false);
    });
    t.Step();
    journal.clear();
    t.app().SetFocus(false);
    // The focus is already lost, so this repeat must not produce a second FocusLost.
    t.app().SetFocus(false);
    t.app().SetFocus(true);
    EXPECT_EQ(journal, (Journal{"awake.FocusLost", "awake.FocusGained"}));
    EXPECT_TRUE(t.app().HasFocus());
}

TEST(Lifecycle, DestroyHappensAtEndOfFrameWithChildrenAndKillsReferences) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    TestApp t;
    GameObject* parent = nullptr;
    t.Load([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        auto& parentRecorder = parent->AddComponent<Recorder>();
        parentRecorder.journal = &journal;
        parentRecorder.label = "parent";
        auto& childRecorder = scene.CreateObject("Child", &parent->transform()).AddComponent<Recorder>();
        childRecorder.journal = &journal;
        childRecorder.label = "child";
    });
    t.Step();
    // A raw pointer would dangle after the destruction; a Ref turns false instead and can still be
    // tested.
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> childRef(t.scene().Find("Child")->GetComponent<Recorder>());
    journal.clear();

    t.scene().Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    t.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(t.scene().ObjectCount(), 0u);
    // The parent is finished with both calls before the child's turn, and each is disabled before
    // it is destroyed.
    EXPECT_EQ(journal,
              (Journal{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
}

TEST(Lifecycle, InstantiatePlacesCopyBeforeAwake) {
    // Copies the position while Awake runs, so the test can tell whether the copy had been placed
    // by then.
    struct Placed : Component {
        Vec3 seenInAwake{0.0f};
        void Awake() override { seenInAwake = transform().Position(); }
    };
    TestApp t;
    Scene& scene = t.Load([](Scene&) {});
    GameObject& holder = scene.CreateObject("Holder");
    holder.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The template adds Placed before the root has its final position. Instantiate must therefore
    // hold back Awake until the copy is placed, or the component would see the earlier position.
    Template tpl = [](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("Copy");
        root.AddComponent<Placed>();
        s.CreateObject("Part", &root.transform()).transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        return root;
    };
    GameObject& copy = scene.Instantiate(tpl, {1.0f, 2.0f, 3.0f}, kIdentityRotation, &holder.transform());
    EXPECT_EQ(copy.GetComponent<Placed>()->seenInAwake, Vec3(1.0f, 2.0f, 3.0f));
    // The position passed in is in world space: under a holder at x = 10, a world x of 1 becomes a
    // local x of 1 - 10 = -9.
    EXPECT_EQ(copy.transform().LocalPosition(), Vec3(-9.0f, 2.0f, 3.0f));
    // The part's local offset (0, 1, 0) is added to the copy's (1, 2, 3).
    EXPECT_EQ(copy.transform().Find("Part")->Position(), Vec3(1.0f, 3.0f, 3.0f));
}

TEST(Lifecycle, DetachKeepsWorldPoseAndSiblingOrderIsKept) {
    TestApp t;
    Scene& scene = t.Load([](Scene&) {});
    GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetPosition({5.0f, 0.0f, 0.0f});
    parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& a = scene.CreateObject("A", &parent.transform());
    scene.CreateObject("B", &parent.transform());
    a.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(a.transform().Position().x, 6.0f, 1e-5f);  // +z turned 90 degrees points to +x

    a.transform().SetAsLastSibling();
    // The order was A, B; moving A to the end gives B index 0 and A index 1.
    EXPECT_EQ(parent.transform().GetChild(0)->gameObject().name, "B");
    EXPECT_EQ(a.transform().SiblingIndex(), 1);

    const Vec3 before = a.transform().Position();
    a.transform().DetachFromParent();
    EXPECT_EQ(parent.transform().ChildCount(), 1);
    EXPECT_NEAR(glm::distance(a.transform().Position(), before), 0.0f, 1e-5f);
    // Without the parent, the object's own rotation has to take over the parent's 90 degrees.
    EXPECT_NEAR(a.transform().EulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
