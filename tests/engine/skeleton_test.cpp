/*
 * Exercises skeletal animation from parsing to drawing. SkeletonData::Parse turns the JSON below
 * into shared data; SkeletonAnimation plays it on numbered tracks, moves time with Advance, and
 * offers the result as bone transforms and a draw list, while callbacks, receivers, bindings and
 * animator states tie it to other objects. The tests either call Advance directly for exact times
 * or step the world, where a frame lasts 0.02 s. Changes to skins, attachments and bindings show
 * up after the next Advance, which is why many tests call Advance(0).
 */
#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// An arm on a root with a hand at its end. "swing" turns the arm a quarter and lifts it in one
// step at half time, releasing at 0.3 s; "pulse" loops a smooth growth with a beat at its
// start; "blink" swaps the eyes and tints them; the gold skin replaces only the gun.
const char* kSkeleton = R"({
  "skeleton": "test",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1},
    {"name": "hand", "parent": "arm", "x": 0.5, "rotation": 10}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "torso"},
    {"name": "gun", "bone": "hand", "attachment": "gun", "color": "ffffff80"},
    {"name": "eyes", "bone": "root", "attachment": "open"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"torso": {"picture": "T/torso", "width": 1, "height": 2}},
      "gun": {"gun": {"picture": "T/gun", "x": 0.2, "width": 0.5, "height": 0.25}},
      "eyes": {"open": {"picture": "T/eyes", "width": 0.3, "height": 0.1},
               "shut": {"picture": "T/eyes_shut", "width": 0.3, "height": 0.1}}}},
    {"name": "gold", "attachments": {
      "gun": {"gun": {"picture": "T/gun_gold", "x": 0.2, "width": 0.5, "height": 0.25}}}}
  ],
  "animations": {
    "swing": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
                "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 0, "y": 1}]}
      },
      "events": [{"time": 0.3, "name": "Release"}]
    },
    "pulse": {
      "bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "smooth"}, {"time": 0.5, "x": 2, "y": 2}]}},
      "events": [{"time": 0, "name": "Beat"}]
    },
    "blink": {
      "duration": 0.4,
      "slots": {"eyes": {
        "attachment": [{"time": 0, "name": "shut"}, {"time": 0.2, "name": "open"}],
        "color": [{"time": 0, "color": "ffffff"}, {"time": 0.2, "color": "ff000080"}]}}
    }
  }
})";

// Records the animation events delivered to its object. The name arrives as a view, so it is
// stored as a string of its own and stays valid after the call.
class Receiver : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
};

// Builds a parent object with a receiver and a child with the skeleton, so events have an ancestor
// to reach and the skeleton a parent to move with. Neither object is moved here, which lets tests
// compare skeleton space with world space directly.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = SkeletonData::Parse(kSkeleton, "test");
        // A fatal failure in SetUp keeps the test body from running, so no test works with null
        // data.
        ASSERT_NE(data, nullptr);
        parent = GameObject::Create("fighter");
        parentReceiver = parent->AddComponent<Receiver>();
        auto* go = GameObject::Create("skin", parent->transform());
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skeleton->onComplete = [this](const SkeletonAnimationEvent& e) { completions.emplace_back(e.animation); };
        skeleton->onEvent = [this](const SkeletonAnimationEvent& e) { events.emplace_back(e.name); };
    }

    // Both helpers read the bone in skeleton space with its parents' effects included: the hand
    // reports the arm's angle plus its own 10°. The result is dereferenced unchecked, so the name
    // must be a bone of the skeleton.
    float Rotation(const char* bone) const { return skeleton->BoneTransform(bone)->rotation(); }
    Vector2 Position(const char* bone) const { return skeleton->BoneTransform(bone)->translation(); }
    // Matches by prefix and returns the first hit in draw order, or null: "T/eyes" also finds
    // "T/eyes_shut", and "T/gun" also finds "T/gun_gold". Where the exact picture matters, tests
    // compare its full name as well. The pointer leads into the skeleton's draw list, so it is
    // fetched again after each Advance.
    const SkeletonDrawItem* Item(const std::string& picturePrefix) const {
        for (const auto& item : skeleton->drawList()) {
            if (item.picture->rfind(picturePrefix, 0) == 0) return &item;
        }
        return nullptr;
    }

    Testing::TestWorld w;
    std::shared_ptr<SkeletonData> data;
    GameObject* parent = nullptr;
    Receiver* parentReceiver = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> completions;
    std::vector<std::string> events;
};

} // namespace

TEST_F(SkeletonTest, KeysInterpolateByTheirCurve) {
    // The two animations run on separate tracks and key different bones, so both act at once.
    skeleton->SetAnimation(0, "swing", false);
    skeleton->SetAnimation(1, "pulse", true);
    struct Case {
        float time;
        float armRotation; // linear 0 → 90 over 1 s
        float armY;        // stepped: 0 until 0.5 s, then 1
        float rootScale;   // smooth 1 → 2 over 0.5 s, looping
    };
    // At 0.125 s the pulse is a quarter of the way to its second key, and the smooth curve 3t² -
    // 2t³ gives 0.1875 - 0.03125 = 0.15625. At 0.5 s it has wrapped to its start, so the scale is
    // 1 again.
    const std::vector<Case> cases{
        {0.0f, 0, 0, 1}, {0.125f, 11.25f, 0, 1.15625f}, {0.25f, 22.5f, 0, 1.5f}, {0.5f, 45, 1, 1}, {1.0f, 90, 1, 1},
    };
    float now = 0;
    for (const auto& c : cases) {
        // Advance takes a duration, so each absolute case time is turned into the difference from
        // the one before.
        skeleton->Advance(c.time - now);
        now = c.time;
        const Affine2D root = *skeleton->BoneTransform("root");
        EXPECT_NEAR(Rotation("arm"), c.armRotation, 1e-3) << "at " << c.time;
        // The arm is a child of the root, so the root's scale multiplies its offset.
        EXPECT_NEAR(Position("arm").y, c.armY * c.rootScale, 1e-3) << "at " << c.time;
        EXPECT_NEAR(root.a, c.rootScale, 1e-3) << "at " << c.time;
        EXPECT_NEAR(Rotation("hand"), c.armRotation + 10, 1e-3) << "at " << c.time; // its setup 10° on top
    }
}

TEST_F(SkeletonTest, LoopsWrapAndOneShotsHoldTheirLastPose) {
    skeleton->SetAnimation(0, "pulse", true);
    skeleton->Advance(0.625f); // 1.25 passes
    // 0.625 s less one pass of 0.5 s leaves 0.125 s, a quarter of the way through the smooth
    // growth.
    EXPECT_NEAR(skeleton->BoneTransform("root")->a, 1.15625f, 1e-3);
    skeleton->SetAnimation(0, "swing", false);
    skeleton->Advance(3.0f);
    EXPECT_NEAR(Rotation("arm"), 90, 1e-3);
    // The pose stops at the 1 s key while the track's clock runs on, and the finished animation
    // stays current.
    EXPECT_FLOAT_EQ(skeleton->TrackTime(0), 3.0f);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "swing");
}

TEST_F(SkeletonTest, AOneShotCompletesOncePerPlayAndALoopOncePerPass) {
    skeleton->SetAnimation(0, "swing", false);
    w.StepSeconds(2.0);
    EXPECT_EQ(completions, (std::vector<std::string>{"swing"}));
    // Setting an animation that has already finished starts it afresh, so it completes a second
    // time.
    skeleton->SetAnimation(0, "swing", false);
    w.StepSeconds(1.5);
    EXPECT_EQ(completions.size(), 2u);

    completions.clear();
    skeleton->SetAnimation(0, "pulse", true);
    w.StepSeconds(1.0); // two passes of 0.5 s
    EXPECT_EQ(completions, (std::vector<std::string>{"pulse", "pulse"}));
}

TEST_F(SkeletonTest, EventsFireAtTheirTimeOncePerPassAndReachReceiversUpTheHierarchy) {
    // This receiver sits on the skeleton's own object and the fixture's on the parent; both must
    // get the event, as must the callback.
    auto* own = skeleton->gameObject()->AddComponent<Receiver>();
    skeleton->SetAnimation(0, "swing", false);
    w.Step(14); // 0.28 s
    EXPECT_TRUE(events.empty());
    w.Step(); // 0.30 s
    EXPECT_EQ(events, (std::vector<std::string>{"Release"}));
    EXPECT_EQ(own->events, events);
    EXPECT_EQ(parentReceiver->events, events);
    // Another 1.2 s carries the one-shot past its end without a second release.
    w.Step(60);
    EXPECT_EQ(events.size(), 1u);

    events.clear();
    skeleton->SetAnimation(0, "pulse", true);
    w.Step(); // the beat at 0 fires as the loop starts, then once per pass
    EXPECT_EQ(events.size(), 1u);
    // 51 frames make 1.02 s, which takes in the beats at 0, 0.5 and 1.0 s.
    w.Step(50);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SkeletonTest, SkinsSwapOnlyTheAttachmentsTheyDefine) {
    skeleton->Advance(0);
    ASSERT_NE(Item("T/gun"), nullptr);
    EXPECT_EQ(*Item("T/gun")->picture, "T/gun");
    EXPECT_TRUE(skeleton->SetSkin("gold"));
    skeleton->Advance(0);
    EXPECT_EQ(*Item("T/gun")->picture, "T/gun_gold");
    EXPECT_EQ(*Item("T/torso")->picture, "T/torso"); // from the default skin
    EXPECT_EQ(skeleton->skin(), "gold");

    LogCapture log;
    // An unknown skin is refused with a warning, and the current one stays in use.
    EXPECT_FALSE(skeleton->SetSkin("silver"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Skeleton test has no skin \"silver\""));
    EXPECT_EQ(skeleton->skin(), "gold");
}

TEST_F(SkeletonTest, SlotTimelinesSwapAttachmentsAndColoursAndTheDrawListFollowsSlotOrder) {
    skeleton->SetAnimation(0, "blink", false);
    skeleton->Advance(0.1f);
    EXPECT_NE(Item("T/eyes_shut"), nullptr);
    // Halfway between the keys at 0 and 0.2 s, green has dropped from 1 to 0.5, while the open
    // picture waits for 0.2 s itself. The prefix finds the shut eyes here.
    EXPECT_NEAR(Item("T/eyes")->color.g, 0.5f, 1e-3); // colours interpolate, attachments hold
    skeleton->Advance(0.1f);
    const SkeletonDrawItem* eyes = Item("T/eyes");
    EXPECT_EQ(*eyes->picture, "T/eyes");
    EXPECT_NEAR(eyes->color.g, 0.0f, 1e-3);
    EXPECT_NEAR(eyes->color.a, 128 / 255.0f, 1e-3);

    std::vector<int> slots;
    for (const auto& item : skeleton->drawList()) slots.push_back(item.slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(Item("T/gun")->color.a, 128 / 255.0f, 1e-3); // the slot's setup colour
    EXPECT_TRUE(skeleton->SetAttachment("gun", ""));
    // A new attachment reaches the draw list with the next pose, hence an advance by no time.
    skeleton->Advance(0);
    EXPECT_EQ(Item("T/gun"), nullptr);
}

TEST_F(SkeletonTest, DrawListMapsAttachmentsIntoTheWorldAndMirrorsAFlippedObject) {
    parent->transform()->SetPosition({5, 1, 0});
    skeleton->Advance(0);
    // The gun sits 0.2 along the hand, which is turned 10° at (1.5, 0).
    const Vector2 centre = Item("T/gun")->world.Apply({0, 0});
    // This comes to 5 + 1.5 + 0.197 = 6.697 across and 1 + 0.035 = 1.035 up.
    EXPECT_NEAR(centre.x, 5 + 1.5f + 0.2f * std::cos(10 * Mathf::Deg2Rad), 1e-4);
    EXPECT_NEAR(centre.y, 1 + 0.2f * std::sin(10 * Mathf::Deg2Rad), 1e-4);
    EXPECT_EQ(Item("T/gun")->size, Vector2(0.5f, 0.25f));

    // Half a turn about the vertical axis sends the skeleton's x to -x in the world, so the centre
    // moves to 5 - 1.697 = 3.303. The world matrix then mirrors and has a negative determinant,
    // while the local one leaves the object's rotation out and keeps its sign.
    skeleton->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    skeleton->Advance(0);
    const SkeletonDrawItem* gun = Item("T/gun");
    EXPECT_NEAR(gun->world.Apply({0, 0}).x, 5 - 1.5f - 0.2f * std::cos(10 * Mathf::Deg2Rad), 1e-4);
    EXPECT_LT(gun->world.determinant(), 0);
    EXPECT_GT(gun->local.determinant(), 0);
}

TEST_F(SkeletonTest, QueuedAnimationsFollowAndACompletionMayReplaceTheTrack) {
    skeleton->SetAnimation(0, "swing", false);
    // The delay counts from the end of the animation before it: swing lasts 1 s, so pulse takes
    // over at 1.2 s.
    skeleton->AddAnimation(0, "pulse", true, 0.2f);
    skeleton->Advance(1.1f);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "swing");
    // That makes 1.25 s in all, 0.05 s into the pulse.
    skeleton->Advance(0.15f);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "pulse");
    EXPECT_NEAR(skeleton->TrackTime(0), 0.05f, 1e-4);

    // The portrait's click: a one-shot whose completion goes back to the idle loop, with the
    // rest of that advance's notices dropped.
    completions.clear();
    skeleton->SetAnimation(0, "swing", false);
    skeleton->onComplete = [this](const SkeletonAnimationEvent& e) {
        completions.emplace_back(e.animation);
        // The handler runs inside Advance, so the track it replaces is the very one being
        // advanced.
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "pulse", true);
    };
    events.clear();
    skeleton->Advance(5.0f);
    EXPECT_EQ(completions, (std::vector<std::string>{"swing"}));
    // Release at 0.3 s comes before the completion at 1 s. The pulse's beat at 0 is absent because
    // the new track has not been advanced yet: the 4 s left over are not passed on to it.
    EXPECT_EQ(events, (std::vector<std::string>{"Release"}));
    EXPECT_EQ(skeleton->CurrentAnimation(0), "pulse");
    EXPECT_FLOAT_EQ(skeleton->TrackTime(0), 0.0f);
}

TEST_F(SkeletonTest, HigherTracksReplaceWhatTheyKeyAndMixesCrossFade) {
    skeleton->SetAnimation(0, "swing", false);
    skeleton->SetAnimation(1, "pulse", true);
    skeleton->Advance(0.5f);
    EXPECT_NEAR(Rotation("arm"), 45, 1e-3); // track 1 keys only the root's scale

    skeleton->ClearTracks();
    // A mix belongs to a pair of animations, the outgoing one first, and applies when the second
    // replaces the first on a track.
    skeleton->SetMix("swing", "blink", 0.5f);
    skeleton->SetAnimation(0, "swing", false);
    skeleton->Advance(1.0f);
    skeleton->SetAnimation(0, "blink", false);
    // Blink keys no bones, so the arm fades towards its setup angle: 0.25 s of the 0.5 s mix
    // leaves half of 90°.
    skeleton->Advance(0.25f);
    EXPECT_NEAR(Rotation("arm"), 45, 1e-3); // half way from 90 back to the setup pose
    skeleton->Advance(0.25f);
    EXPECT_NEAR(Rotation("arm"), 0, 1e-3);
}

TEST_F(SkeletonTest, BoundTransformsTiltBonesFollowThemAndSwitchSlots) {
    auto* aim = GameObject::Create("arm", parent->transform());
    auto* gun = GameObject::Create("gun", parent->transform());
    auto* open = GameObject::Create("eyes", parent->transform());
    auto* dead = GameObject::Create("eyesDead", parent->transform());
    // Bindings take the bone or slot by name and the object by pointer. DriveBone adds the
    // object's local turn to the bone, FollowBone places the object at the posed bone, and
    // ShowWhileActive draws a slot only while its object is active, with a fixed attachment if one
    // is given.
    skeleton->bindings().DriveBone("arm", aim->transform());
    skeleton->bindings().FollowBone("hand", gun->transform());
    skeleton->bindings().ShowWhileActive("body", open); // as animated
    skeleton->bindings().ShowWhileActive("eyes", dead, "shut");
    aim->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -30));
    dead->SetActive(false);
    skeleton->Advance(0);
    EXPECT_NEAR(Rotation("arm"), -30, 1e-3);
    // The hand lies 0.5 along an arm turned by -30°, and its own 10° brings the gun to -20°, read
    // back as 340°.
    EXPECT_NEAR(gun->transform()->position().x, 1 + 0.5f * std::cos(30 * Mathf::Deg2Rad), 1e-4);
    EXPECT_NEAR(gun->transform()->eulerAngles().z, 340, 1e-3);
    // The eyes depend on the dead object, which is inactive, so the slot is not drawn at all, not
    // even with its setup picture.
    EXPECT_EQ(Item("T/eyes"), nullptr);
    EXPECT_NE(Item("T/torso"), nullptr);
    dead->SetActive(true);
    open->SetActive(false);
    skeleton->Advance(0);
    EXPECT_NE(Item("T/eyes_shut"), nullptr);
    EXPECT_EQ(Item("T/torso"), nullptr);
    // A destroyed object counts as inactive, and the binding has to notice this without a world
    // step in between.
    GameObject::Destroy(dead);
    skeleton->Advance(0);
    EXPECT_EQ(Item("T/eyes"), nullptr);
}

TEST_F(SkeletonTest, APoseIsReadAsItsAdvanceMadeItHoweverItsInputsChangeBeforeTheReading) {
    // The gun follows the hand at every advance; the rest of the pose is made when read.
    auto* aim = GameObject::Create("arm", parent->transform());
    auto* gun = GameObject::Create("gun", parent->transform());
    auto* shut = GameObject::Create("shut", parent->transform());
    skeleton->bindings().DriveBone("arm", aim->transform());
    skeleton->bindings().FollowBone("hand", gun->transform());
    skeleton->bindings().ShowWhileActive("eyes", shut, "shut");
    aim->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -30));
    skeleton->SetMix("swing", "pulse", 1.0f);
    skeleton->SetAnimation(0, "swing", false);
    skeleton->Advance(0.5f);
    skeleton->SetAnimation(0, "pulse", true); // fading in from the swing
    // Swing keeps running while it fades out: it reaches 0.75 s, or 67.5°, and after 0.25 s of the
    // 1 s mix it still weighs 0.75. With the aim's -30° the arm ends at 50.625 - 30 = 20.625°.
    skeleton->Advance(0.25f);
    const Vector3 held = gun->transform()->position();

    // Changed after the advance, before anything reads the pose.
    aim->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 20));
    shut->SetActive(false);
    EXPECT_TRUE(skeleton->SetAttachment("gun", ""));
    EXPECT_TRUE(skeleton->SetAnimation(1, "blink", false));
    // This first read makes the rest of the pose, so it has to work from the inputs as they stood
    // at the advance: the old aim, attachment, active state and tracks. The gun was placed during
    // that advance and serves as the reference.
    const Affine2D hand = *skeleton->BoneTransform("hand");
    EXPECT_NEAR(hand.translation().x, held.x, 1e-5f);
    EXPECT_NEAR(hand.translation().y, held.y, 1e-5f);
    // A quarter into the fade from the swing's 67.5°, then the aim's turn as it was.
    EXPECT_NEAR(Rotation("arm") - Rotation("root"), 0.75f * 67.5f - 30, 1e-3f);
    EXPECT_NE(Item("T/eyes_shut"), nullptr);
    EXPECT_NE(Item("T/gun"), nullptr);

    // Only now do the changed inputs count: the gun and the shut eyes disappear, and the hand
    // moves because the aim is 20° instead of -30°.
    skeleton->Advance(0);
    EXPECT_EQ(Item("T/gun"), nullptr);
    EXPECT_EQ(Item("T/eyes_shut"), nullptr);
    EXPECT_NE(gun->transform()->position(), held);
}

TEST_F(SkeletonTest, AnAnimatorChoosesTheAnimationByStateName) {
    // These states name no animation, so the state's own name is looked up: pulse and swing exist
    // in the skeleton, Idle does not. The anyState entry with canTransitionToSelf lets Shoot
    // restart swing from within swing.
    const char* machine =
        R"({"parameters": [{"name": "Shoot", "type": "trigger"}, {"name": "Blink", "type": "trigger"}],
      "states": [{"name": "pulse", "length": 0.5, "loop": true, "transitions": [
                    {"to": "swing", "conditions": [{"parameter": "Shoot"}]},
                    {"to": "Idle", "conditions": [{"parameter": "Blink"}]}]},
                 {"name": "swing", "length": 1, "speed": 2},
                 {"name": "Idle", "length": 1}],
      "anyState": [{"to": "swing", "conditions": [{"parameter": "Shoot"}], "canTransitionToSelf": true}]})";
    // The animator comes first on its object, so the skeleton sees its state in the same frame.
    auto* go = GameObject::Create("legs");
    auto* animator = go->AddComponent<Animator>();
    // The fixture's pointer moves to this new skeleton, so the checks below read it; the callbacks
    // from SetUp remain on the first one.
    skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(machine), "machine"));
    skeleton->bindings().BindAnimator(animator, 1);
    w.Step();
    EXPECT_EQ(skeleton->CurrentAnimation(1), "pulse");
    animator->SetTrigger("Shoot");
    w.Step(5);
    EXPECT_EQ(skeleton->CurrentAnimation(1), "swing");
    // Five frames are 0.1 s, in which a state of speed 2 can play up to 0.2 s of the swing.
    const float played = skeleton->TrackTime(1);
    EXPECT_GT(played, 0.1f);       // twice as fast as the frames
    animator->SetTrigger("Shoot"); // the same state again starts the animation over
    w.Step();
    EXPECT_LT(skeleton->TrackTime(1), played);

    LogCapture log;
    animator->Play("Idle");
    w.Step(3);
    // Entering the state again must not add a second warning.
    animator->Play("Idle");
    w.Step(3);
    EXPECT_EQ(skeleton->CurrentAnimation(1), "");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Skeleton test has no animation for the animator state \"Idle\""), 1);
}

TEST(SkeletonData, BadDocumentsNameTheSourceAndTheFault) {
    struct Case {
        const char* document;
        const char* fault;
    };
    // Each message gives the fault's place as a path, with indices from zero: rotate[1] is the
    // second key. A parent must come earlier in the list, so naming a later bone is refused
    // although it exists. The length limit matters for loops: with one notice per pass, a loop of
    // 1e-9 s would owe 20 million for a single 0.02 s frame.
    const std::vector<Case> cases{
        {R"({"bones": []})", "bones: a skeleton needs at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bones[0]: parent \"b\" is not a bone defined before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1]: bone \"a\" is defined twice"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0]: \"x\" must be a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "slots[0]: unknown bone \"z\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "slots[0]: attachment \"x\" is in no skin"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "slots[0]: \"color\" must be a colour \"rrggbb[aa]\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": [{"name": "default", "attachments": {"s": {"x": {"picture": "P", "width": 0, "height": 1}}}}]})",
         "skins.default.s.x: width and height must be positive"},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "default", "attachments": {"q": {}}}]})",
         "skins[0].attachments: unknown slot \"q\""},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"leg": {"rotate": [{"time": 0}]}}}}})",
         "animations.run.bones.leg: unknown bone \"leg\""},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [{"time": 0.5}, {"time": 0.2}]}}}}})",
         "animations.run.bones.a.rotate[1]: keys must go forward in time"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"spin": [{"time": 0}]}}}}})",
         "animations.run.bones.a.spin: unknown bone timeline (rotate, translate or scale)"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
         "animations.run.bones.a.rotate[0]: unknown curve (linear, stepped or smooth)"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"duration": 0.1, "events": [{"time": 0.5, "name": "E"}]}}})",
         "animations.run: duration ends before its last key"},
        {R"({"bones": [{"name": "a", "x": 1e300}]})", "bones[0]: \"x\" is out of range (-100000 to 100000)"},
        {R"({"bones": [{"name": "a"}], "animations": {"spin": {"duration": 1e-9, "events": [{"time": 0, "name": "E"}]}}})",
         "animations.spin: lasts less than a millisecond"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that a message from one cannot satisfy the next.
        LogCapture log;
        EXPECT_EQ(SkeletonData::Parse(c.document, "Skeleton/Bad.skel"), nullptr) << c.fault;
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("Skeleton Skeleton/Bad.skel is invalid: ") + c.fault))
            << c.fault << "\n got: " << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
    LogCapture log;
    // The text stops in the middle of an array, so it fails as JSON before any skeleton rule
    // applies; just the start of the message is checked.
    EXPECT_EQ(SkeletonData::Parse("{\"bones\": [", "Skeleton/Cut.skel"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Skeleton Skeleton/Cut.skel is invalid: "), 1);
}

TEST_F(SkeletonTest, UnknownNamesWarnAndLeaveTheTrackAsItWas) {
    skeleton->SetAnimation(0, "swing", false);
    LogCapture log;
    // Both calls report failure through their result as well as a warning, so a caller can react
    // without reading the log.
    EXPECT_FALSE(skeleton->SetAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton->SetAttachment("gun", "sword"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Skeleton test has no animation \"dance\""));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Skeleton test has no attachment \"sword\" in slot \"gun\""));
    EXPECT_EQ(skeleton->CurrentAnimation(0), "swing");
}

TEST_F(SkeletonTest, AStatesAnimationIsFittedToAOneShotCarriedOnOrNone) {
    // Here each state names its animation. A null one asks for none and stays silent, unlike a
    // name the skeleton lacks, which would warn; the empty log at the end depends on that
    // difference.
    const char* machine = R"({"parameters": [{"name": "Next", "type": "trigger"}],
      "states": [{"name": "Hold", "length": 1, "loop": true, "animation": "pulse",
                  "transitions": [{"to": "Also", "conditions": [{"parameter": "Next"}]}]},
                 {"name": "Also", "length": 3, "loop": true, "animation": "pulse",
                  "transitions": [{"to": "Quick", "conditions": [{"parameter": "Next"}]}]},
                 {"name": "Quick", "length": 0.5, "animation": "swing",
                  "transitions": [{"to": "Off", "hasExitTime": true}]},
                 {"name": "Off", "animation": null}]})";
    auto* go = GameObject::Create("arm");
    auto* animator = go->AddComponent<Animator>();
    skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(machine), "machine"));
    skeleton->bindings().BindAnimator(animator, 0);
    LogCapture log;
    w.Step(10);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "pulse");
    const float held = skeleton->TrackTime(0);
    animator->SetTrigger("Next");
    w.Step();
    EXPECT_GT(skeleton->TrackTime(0), held) << "another state showing the same animation lets it play on";

    animator->SetTrigger("Next");
    // Five frames of 0.02 s at double speed put the track at 0.2 s, so the frame that takes the
    // transition counts in full.
    w.Step(5);
    ASSERT_EQ(skeleton->CurrentAnimation(0), "swing");
    // The 1 s swing plays over the 0.5 s state: twice as fast as the frames.
    EXPECT_NEAR(skeleton->TrackTime(0), 0.2f, 1e-4f);
    // With 0.1 s already played, another 0.5 s goes past the end of the 0.5 s state, and its
    // exit-time transition leads to Off without a trigger.
    w.StepSeconds(0.5);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "") << "a state without an animation clears the track";
    EXPECT_TRUE(log.Entries().empty());
}
