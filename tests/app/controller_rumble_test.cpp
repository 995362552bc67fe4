/*
 * Checks controller vibration through SDL itself, with a virtual pad in place of hardware.
 * Attaching the pad queues SDL events, Pump carries them to DesktopInput, which opens the
 * controller, and a rumble comes back through the pad's callback into told.
 */
#include "app/input/desktop_input.h"
#include "battle/hud/player_controls.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Scrapfur;

namespace {

/// A game controller of SDL's own virtual driver: SDL opens it like a plugged-in pad and hands
/// SDL_GameControllerRumble to the callback, which records what the motors were told.
class VirtualPad {
public:
    explicit VirtualPad(bool motors) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = motors ? "Test pad with motors" : "Test pad without motors";
        // SDL hands this pointer back as the callback's first argument. The callback is a plain
        // function pointer and cannot capture the pad.
        desc.userdata = this;
        if (motors)
            desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
                static_cast<VirtualPad*>(self)->told.emplace_back(low, high);
                return 0;
            };
        m_Index = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualPad() {
        if (attached()) SDL_JoystickDetachVirtual(m_Index);
    }
    // A copy would detach the same device a second time, and SDL's userdata would still point at
    // the original.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return m_Index >= 0; }
    std::vector<std::pair<Uint16, Uint16>> told;

private:
    int m_Index = -1;
};

/// Hands SDL's queued controller events to the input, as the window's event pump does.
void Pump(DesktopInput& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) input.HandleEvent(event);
}

class ControllerRumbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no SDL controllers: " << SDL_GetError();
        // Drops events already queued, such as those announcing real controllers, so that a test's
        // Pump meets its own pad.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there may be no subsystem to quit.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    PlayerControls controls;
};

} // namespace

TEST_F(ControllerRumbleTest, AConnectedPadWithMotorsRumblesOnceAShot) {
    DesktopInput input(controls);
    EXPECT_FALSE(input.CanVibrate());
    input.Vibrate(); // no controller: nothing to do

    VirtualPad pad(true);
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Pump(input);
    ASSERT_EQ(input.openControllers(), 1);
    EXPECT_TRUE(input.CanVibrate());
    input.Vibrate();
    ASSERT_FALSE(pad.told.empty());
    // Only the first entry is compared, so a later motor command, such as SDL stopping the rumble,
    // does not matter.
    EXPECT_EQ(pad.told.front(), std::pair(DesktopInput::kRumbleLow, DesktopInput::kRumbleHigh));
}

TEST_F(ControllerRumbleTest, APadWithoutMotorsIsNeverAskedToRumble) {
    DesktopInput input(controls);
    VirtualPad pad(false);
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Pump(input);
    // With the pad known to be open, the false below can only come from its missing motors.
    ASSERT_EQ(input.openControllers(), 1);
    EXPECT_FALSE(input.CanVibrate());
    input.Vibrate();
    EXPECT_TRUE(pad.told.empty());
}
