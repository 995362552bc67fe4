// The window's mouse and fingers as pointers of the event system: which id each gets, where it
// lands and what is ignored.
#include "app/input/window_pointers.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_listener.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scrapfur;
using Engine::Vector2;

namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

/// A window of 640 × 360 points showing the 1280 × 720 view (two pixels a point, y up), with
/// one touch area over the whole view that writes down every press.
class WindowPointersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::UISystem::Of(world.world()).SetScreenSize({1280, 720});
        auto* canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        Engine::GameObject* area = Engine::GameObject::CreateUI("Area", canvas->transform());
        area->rectTransform()->SetSizeDelta({1280, 720});
        area->AddComponent<Engine::Image>();
        auto* listener = area->AddComponent<VantaFramework::UIListener>();
        listener->onClickDown = [this](Engine::PointerEventData& e, const VantaFramework::ObjectArgs&) {
            presses.push_back({e.pointerId, e.position});
        };
    }
    bool Down(int id) { return Engine::EventSystem::Of(world.world()).IsPointerDown(id); }

    struct Press {
        int id;
        Vector2 at;
    };
    Testing::TestWorld world;
    WindowPointers pointers{world.world(),
                            {[](Vector2 p) {
                                 return Vector2{p.x * 2, 720 - p.y * 2};
                             },
                             [] {
                                 return Vector2{640, 360};
                             }}};
    std::vector<Press> presses;
};

} // namespace

TEST_F(WindowPointersTest, EachFingerIsAPointerOfItsOwnAndTheMouseIsTheMouse) {
    pointers.HandleEvent(Finger(SDL_FINGERDOWN, 101, 0.25f, 0.5f));
    pointers.HandleEvent(Finger(SDL_FINGERDOWN, 202, 0.75f, 0.25f));
    EXPECT_TRUE(presses.empty()) << "reports wait for the frame's input phase";
    world.Step();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].id, 0);
    EXPECT_EQ(presses[0].at, Vector2(320, 360));
    EXPECT_EQ(presses[1].id, 1);
    EXPECT_EQ(presses[1].at, Vector2(960, 540));

    // The first finger lifts; the next one down takes the id it left.
    pointers.HandleEvent(Finger(SDL_FINGERUP, 101, 0.25f, 0.5f));
    pointers.HandleEvent(Finger(SDL_FINGERDOWN, 303, 0.5f, 0.5f));
    // A touch's mouse copy and the right button press nothing; the left button is the mouse.
    pointers.HandleEvent(MouseButton(true, 100, 100, SDL_TOUCH_MOUSEID));
    SDL_Event right = MouseButton(true, 100, 100);
    right.button.button = SDL_BUTTON_RIGHT;
    pointers.HandleEvent(right);
    pointers.HandleEvent(MouseButton(true, 10, 20));
    world.Step();
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[2].id, 0);
    EXPECT_EQ(presses[3].id, Engine::kMousePointerId);
    EXPECT_EQ(presses[3].at, Vector2(20, 680));
    EXPECT_TRUE(Down(1));
    EXPECT_FALSE(Down(2));

    // A finger lifted that the window never saw go down changes nothing.
    pointers.HandleEvent(Finger(SDL_FINGERUP, 999, 0.5f, 0.5f));
    world.Step();
    EXPECT_TRUE(Down(0));
    EXPECT_TRUE(Down(1));
}

TEST_F(WindowPointersTest, LosingFocusLetsGoOfEveryPointer) {
    pointers.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    pointers.HandleEvent(MouseButton(true, 300, 200));
    world.Step();
    ASSERT_TRUE(Down(0));
    ASSERT_TRUE(Down(Engine::kMousePointerId));
    pointers.HandleEvent(FocusLost());
    world.Step();
    EXPECT_FALSE(Down(0));
    EXPECT_FALSE(Down(Engine::kMousePointerId));
    // The finger's id is free again.
    pointers.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    world.Step();
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[2].id, 0);
}
