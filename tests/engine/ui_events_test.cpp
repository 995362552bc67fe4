/*
 * Feeds made-up presses, moves, releases and cancels into a UI scene and checks which widgets hear
 * of them and in what order. Some tests count clicks in an int that a button's listener raises;
 * others have several objects write into one shared log, so the order across objects is compared
 * as well. Each test builds its own scene, and positions are screen points with y up: the middle
 * of the screen plus the offset the widget was given. A press stays held until a matching release
 * or a cancel, and `Drag` leaves the pointer down, so an `Up` has to follow it.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/ui_listener.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace UIScene;

namespace {

/// Writes down every pointer event its object receives, as "name:event".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // The log is borrowed and may be shared by several recorders, so it has to outlive the last
    // event sent to them.
    explicit Recorder(std::vector<std::string>* log) : m_Log(log) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // The object's name goes first so that entries of different objects can be told apart in one
    // log: "enter" on the object Stick becomes "Stick:enter".
    void Note(const char* what) { m_Log->push_back(name() + ":" + what); }
    std::vector<std::string>* m_Log;
};

using Log = std::vector<std::string>;

// Builds a 100 × 60 picture with a button on it. The listener keeps the address of `clicks`, not a
// copy, so the counter must still exist whenever the button is clicked.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 offset, int* clicks) {
    Image* image = ImageBox(name, parent, offset, {100, 60});
    Button* button = image->gameObject()->AddComponent<Button>();
    button->onClick().AddListener([clicks] { ++*clicks; });
    return button;
}

// Where a widget with offset {0, 0} under the root has its middle; adding a widget's offset gives
// a point on that widget.
const Vector2 kCentre{640, 360};

} // namespace

// A spans x 490 to 590 and B 690 to 790, both y 330 to 390, so {10, 10} lies on neither. A click
// needs the press and the release on the same button; the cases below break that condition one at
// a time while the counters must stand still.
TEST(UIEvents, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Scene scene;
    int a = 0, b = 0;
    Button* buttonA = MakeButton("A", scene.root(), {-100, 0}, &a);
    MakeButton("B", scene.root(), {100, 0}, &b);
    Vector2 onA = kCentre + Vector2{-100, 0}, onB = kCentre + Vector2{100, 0};

    scene.Down(onA);
    EXPECT_TRUE(buttonA->IsPressed());
    // The tint is a separate value beside the graphic's own colour, so enough frames must pass for
    // the fade to end before it is compared exactly.
    scene.world.Step(10); // the tint fades to the pressed colour in 0.1 s
    EXPECT_EQ(buttonA->targetGraphic()->transitionTint(), buttonA->colors().pressed);
    EXPECT_EQ(buttonA->targetGraphic()->color(), Color::white()); // the panel's colour is untouched
    scene.Up(onA + Vector2{5, 5});                                // a small slip stays a click
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(buttonA->IsPressed());
    scene.world.Step(10);
    EXPECT_EQ(buttonA->targetGraphic()->transitionTint(), buttonA->colors().normal);

    // Two half clicks: pressed on A but released on B, then pressed on empty ground but released
    // on A. Neither counter may move.
    scene.Down(onA);
    scene.Up(onB);
    scene.Down({10, 10});
    scene.Up(onA);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    scene.Down(onA);
    // A cancel ends the press like a release does, but must not count as a click even though the
    // pointer is still over the button.
    scene.events().Process({0, PointerPhase::Cancel, onA});
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(buttonA->IsPressed());

    buttonA->SetInteractable(false);
    scene.Down(onA);
    scene.Up(onA);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(buttonA->currentState(), Selectable::State::Disabled);
}

// The icon lies over the middle of the button and takes the hit, but has no handler of its own, so
// the event climbs to the parent button.
TEST(UIEvents, PressesBubbleToTheNearestHandlerAndClickersMayDestroyThemselves) {
    Scene scene;
    int clicks = 0;
    Button* button = MakeButton("Button", scene.root(), {}, &clicks);
    ImageBox("Icon", button->transform(), {}, {40, 40}); // a picture on the button, no handlers
    scene.Down(kCentre);
    scene.Up(kCentre);
    EXPECT_EQ(clicks, 1);

    // Listeners add up: the counting one still runs, which gives 2, and then this one destroys the
    // button while its click is being delivered. From here on `button` must not be used; the last
    // press finds nothing to click.
    button->onClick().AddListener([button] { GameObject::Destroy(button->gameObject()); });
    scene.Down(kCentre);
    scene.Up(kCentre);
    EXPECT_EQ(clicks, 2);
    scene.Down(kCentre);
    scene.Up(kCentre);
    EXPECT_EQ(clicks, 2);
}

// The content is 900 high in a viewport of 300, so there is room to scroll. The threshold lies
// between the two distances tried: 6 units remain a click on the item, 40 units become a drag that
// goes to the scroll view above it in the tree.
TEST(UIEvents, ADragPastTheThresholdScrollsInsteadOfClicking) {
    Scene scene;
    Image* view = ImageBox("View", scene.root(), {}, {300, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    GameObject* content = Box("Content", view->transform(), {}, {300, 900});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(false);
    int clicks = 0;
    Button* button = MakeButton("Item", content->transform(), {}, &clicks);

    scene.Drag(kCentre, kCentre + Vector2{0, 6});
    scene.Up(kCentre + Vector2{0, 6});
    EXPECT_EQ(clicks, 1);

    scene.Drag(kCentre, kCentre + Vector2{0, 40});
    EXPECT_FALSE(button->IsPressed()); // the press ended when the drag began
    scene.Up(kCentre + Vector2{0, 40});
    EXPECT_EQ(clicks, 1);
    // A loose bound instead of the full 40, so the test does not depend on how much of the
    // movement is used up before scrolling begins.
    EXPECT_GT(content->rectTransform()->anchoredPosition().y, 20);
}

// The stick covers x 90 to 390, so its moves down to x 140 never leave it. Presses, drags and
// hover are kept per pointer id: what pointer 1 does on Fire must not end or redirect what pointer
// 0 holds.
TEST(UIEvents, TwoPointersHoldTwoWidgetsAtOnce) {
    Scene scene;
    Log log;
    ImageBox("Stick", scene.root(), {-400, 0}, {300, 300})->gameObject()->AddComponent<Recorder>(&log);
    ImageBox("Fire", scene.root(), {400, 0}, {150, 150})->gameObject()->AddComponent<Recorder>(&log);
    Vector2 stick = kCentre + Vector2{-400, 0}, fire = kCentre + Vector2{400, 0};

    scene.Down(stick, 0);
    scene.Down(fire, 1);
    EXPECT_TRUE(scene.events().IsPointerDown(0));
    EXPECT_TRUE(scene.events().IsPointerDown(1));
    // The first move past the threshold yields both "begin" and "drag"; the next one yields just
    // "drag".
    scene.Move(stick + Vector2{-50, 0}, 0);
    scene.Move(stick + Vector2{-90, 0}, 0);
    // Three units are below the threshold, so Fire gets no drag events and its release is a plain
    // click.
    scene.Move(fire + Vector2{3, 0}, 1);
    scene.Up(fire, 1);
    scene.Move(stick + Vector2{-100, 0}, 0);
    scene.Up(stick, 0);
    // On release the order is up, click, end, exit. Stick is clicked despite its drag because the
    // object pressed and the object dragged are the same; a button inside a scroll view loses its
    // click since those two differ.
    EXPECT_EQ(log, (Log{"Stick:enter", "Stick:down", "Fire:enter", "Fire:down", "Stick:begin", "Stick:drag",
                        "Stick:drag", "Fire:up", "Fire:click", "Fire:exit", "Stick:drag", "Stick:up", "Stick:click",
                        "Stick:end", "Stick:exit"}));
    EXPECT_FALSE(scene.events().IsPointerDown(0));

    // Losing the window lets go of everything held, without clicks.
    log.clear();
    scene.Down(stick, 0);
    scene.Down(fire, 1);
    // Both pointers are let go one after the other, each with up and exit. No "end" appears
    // because neither pointer had begun a drag.
    scene.events().CancelAll();
    EXPECT_EQ(log, (Log{"Stick:enter", "Stick:down", "Fire:enter", "Fire:down", "Stick:up", "Stick:exit", "Fire:up",
                        "Fire:exit"}));
}

// The overlay is added after the button, so it lies on top and takes the first press although its
// alpha is 0.
TEST(UIEvents, CanvasGroupsLetPointersThroughOrTurnControlsOff) {
    Scene scene;
    int clicks = 0;
    Button* button = MakeButton("Button", scene.root(), {}, &clicks);
    Image* overlay = ImageBox("Overlay", scene.root(), {}, {400, 400});
    overlay->SetAlpha(0); // invisible, still a target
    scene.Down(kCentre);
    scene.Up(kCentre);
    EXPECT_EQ(clicks, 0);

    CanvasGroup* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    // With its group no longer blocking, the overlay is passed over and the same press reaches the
    // button beneath.
    group->SetBlocksRaycasts(false);
    scene.Down(kCentre);
    scene.Up(kCentre);
    EXPECT_EQ(clicks, 1);

    CanvasGroup* buttonGroup = button->gameObject()->AddComponent<CanvasGroup>();
    // The group switches the button off from outside: its own interactable flag was never changed,
    // yet `IsInteractable` reports false.
    buttonGroup->SetInteractable(false);
    scene.Down(kCentre);
    scene.Up(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
}

TEST(UIEvents, MasksHideWhatLiesOutsideThemFromPointers) {
    Scene scene;
    Image* view = ImageBox("View", scene.root(), {}, {200, 200});
    // The view itself takes no hits, so an empty log cannot be owed to the view catching the
    // press; its mask still limits its children.
    view->SetRaycastTarget(false);
    view->gameObject()->AddComponent<RectMask2D>();
    Log log;
    ImageBox("Inside", view->transform(), {0, 0}, {50, 50})->gameObject()->AddComponent<Recorder>(&log);
    ImageBox("Outside", view->transform(), {0, 200}, {50, 50})->gameObject()->AddComponent<Recorder>(&log);
    // The view ends at y 460 and the outer child spans y 535 to 585, wholly beyond the mask.
    scene.Down(kCentre + Vector2{0, 200});
    scene.Up(kCentre + Vector2{0, 200});
    EXPECT_TRUE(log.empty());
    scene.Down(kCentre);
    EXPECT_EQ(log, (Log{"Inside:enter", "Inside:down"}));
}

// Moving from Left to Right must not make the panel exit and enter again, since it is the parent
// of both. It exits once, when the mouse leaves for {5, 5}.
TEST(UIEvents, TheMouseHoversEnteringAndLeavingUpTheTree) {
    Scene scene;
    Log log;
    Image* panel = ImageBox("Panel", scene.root(), {}, {600, 300});
    panel->gameObject()->AddComponent<Recorder>(&log);
    ImageBox("Left", panel->transform(), {-150, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log);
    ImageBox("Right", panel->transform(), {150, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log);
    scene.Move(kCentre + Vector2{-150, 0}, kMousePointerId);
    EXPECT_TRUE(scene.events().IsPointerOverUI(kMousePointerId));
    scene.Move(kCentre + Vector2{150, 0}, kMousePointerId);
    scene.Move(kCentre, kMousePointerId);
    scene.Move({5, 5}, kMousePointerId);
    EXPECT_EQ(log, (Log{"Panel:enter", "Left:enter", "Left:exit", "Right:enter", "Right:exit", "Panel:exit"}));
}

TEST(UIEvents, AListenerPassesItsArgumentsToEveryCallback) {
    Scene scene;
    auto* listener =
        ImageBox("Touch", scene.root(), {}, {300, 300})->gameObject()->AddComponent<VantaFramework::UIListener>();
    std::vector<std::string> calls;
    // Makes a callback that records its label and the first argument. `what` is kept as a pointer,
    // which is fine for string literals; `calls` is held by reference.
    auto note = [&calls](const char* what) {
        return [&calls, what](PointerEventData&, const VantaFramework::ObjectArgs& args) {
            calls.push_back(std::string(what) + ":" + (args.empty() ? "" : std::any_cast<std::string>(args[0])));
        };
    };
    listener->onClickDown = note("down");
    listener->onDrag = note("drag");
    listener->onClickUp = note("up");
    listener->onClick = note("click");
    // Wrapped in `std::string` on purpose: a bare literal would be stored as `const char*`, and
    // the `any_cast<std::string>` in the callback would throw.
    listener->args = {std::string("stick")};
    scene.Drag(kCentre, kCentre + Vector2{40, 0}, 2);
    scene.Up(kCentre + Vector2{40, 0});
    // Drag and press are the same object, so the press survives the drag and still clicks.
    EXPECT_EQ(calls, (std::vector<std::string>{"down:stick", "drag:stick", "drag:stick", "up:stick", "click:stick"}));
}
