#include "engine/core/utf8.h"
#include "engine/platform/text_input_events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Engine;
using namespace UIScene;

namespace {

/// Two fields side by side, each showing its text on a child label.
struct Form {
    explicit Form(Scene& scene) {
        for (int i = 0; i < 2; ++i) {
            Image* box = ImageBox("Field" + std::to_string(i), scene.root(), {-200.0f + 400.0f * i, 0}, {300, 60});
            Text* label = GameObject::CreateUI("Label", box->transform())->AddComponent<Text>();
            InputField* field = box->gameObject()->AddComponent<InputField>();
            field->SetTextComponent(label);
            field->onValueChanged().AddListener(
                [this, i](const std::string& text) { changes.push_back(std::to_string(i) + ":" + text); });
            fields.push_back(field);
            labels.push_back(label);
        }
    }
    static Vector2 At(int i) { return {640.0f - 200.0f + 400.0f * i, 360}; }

    std::vector<InputField*> fields;
    std::vector<Text*> labels;
    std::vector<std::string> changes;
};

SDL_Event TextEvent(Uint32 type, const char* text) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_TEXTINPUT) std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    else std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
    return event;
}

SDL_Event Key(SDL_Scancode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    return event;
}

} // namespace

TEST(InputField, TypingGoesToTheClickedFieldAndAnInputMethodsWordShowsUntilCommitted) {
    Scene scene;
    Form form(scene);
    World& world = scene.world.world();
    // Nothing is focused: the window's events are left to the game.
    EXPECT_FALSE(FeedTextInput(world, TextEvent(SDL_TEXTINPUT, "a")));
    scene.Down(Form::At(1));
    scene.Up(Form::At(1));
    ASSERT_TRUE(form.fields[1]->isFocused());

    EXPECT_TRUE(FeedTextInput(world, TextEvent(SDL_TEXTINPUT, "Hi")));
    EXPECT_TRUE(FeedTextInput(world, TextEvent(SDL_TEXTEDITING, "xiong")));
    EXPECT_EQ(form.labels[1]->text(), "Hixiong"); // shown, not yet typed
    EXPECT_EQ(form.fields[1]->text(), "Hi");
    EXPECT_TRUE(FeedTextInput(world, TextEvent(SDL_TEXTEDITING, "")));
    EXPECT_TRUE(FeedTextInput(world, TextEvent(SDL_TEXTINPUT, "熊")));
    EXPECT_EQ(form.labels[1]->text(), "Hi熊");
    EXPECT_TRUE(FeedTextInput(world, Key(SDL_SCANCODE_BACKSPACE))); // a whole character, not a byte
    EXPECT_EQ(form.fields[1]->text(), "Hi");
    EXPECT_FALSE(FeedTextInput(world, Key(SDL_SCANCODE_A))); // other keys stay the game's
    EXPECT_EQ(form.fields[0]->text(), "");
    EXPECT_EQ(form.changes, (std::vector<std::string>{"1:Hi", "1:Hi熊", "1:Hi"}));

    // Clicking the other field moves the typing there and drops the first's unfinished word.
    FeedTextInput(world, TextEvent(SDL_TEXTEDITING, "mao"));
    scene.Down(Form::At(0));
    scene.Up(Form::At(0));
    EXPECT_TRUE(form.fields[0]->isFocused());
    EXPECT_EQ(form.labels[1]->text(), "Hi");
    // A hidden field lets go of the keyboard.
    form.fields[0]->gameObject()->SetActive(false);
    EXPECT_FALSE(FeedTextInput(world, TextEvent(SDL_TEXTINPUT, "x")));
}

TEST(InputField, ControlCharactersAndTextPastTheLimitNeverGetIn) {
    Scene scene;
    Form form(scene);
    InputField* field = form.fields[0];
    field->characterLimit = 4;
    struct Case {
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"ab\ncd", "abcd"},
        {"\x1b[2J", "[2J"},
        {"熊猫熊猫熊猫", "熊猫熊猫"}, // four characters, twelve bytes
        {"a\xff"
         "b",
         "ab"},                           // a broken sequence
        {"\xc2\x85x\xe2\x80\xa8y", "xy"}, // C1 next-line and the line separator
    };
    for (const Case& c : cases) {
        field->SetText("");
        field->Focus();
        TextInput::Of(scene.world.world()).Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(form.labels[0]->text(), c.kept) << c.typed;
    }
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("熊a😀")), "熊a😀");
}

// The platform takes text only while a field is focused (an input method would otherwise eat the
// game's keys); a word being composed belongs to the input method, Backspace included; a word
// too long for the plain event comes in the extended one, whose text is freed.
TEST(InputField, ThePlatformTakesTextOnlyWhileAFieldIsFocused) {
    Scene scene;
    Form form(scene);
    World& world = scene.world.world();
    std::vector<std::string> told;
    TextInput::Of(world).SetFocusHook(
        [&told](InputField* field) { told.push_back(field ? field->gameObject()->name() : "none"); });
    form.fields[0]->Focus();
    form.fields[1]->Focus();
    form.fields[1]->Focus();
    EXPECT_EQ(told, (std::vector<std::string>{"Field0", "Field1"}));

    TextInput& input = TextInput::Of(world);
    input.Type("熊");
    input.Compose("mao");
    EXPECT_TRUE(FeedTextInput(world, Key(SDL_SCANCODE_BACKSPACE)));
    EXPECT_EQ(form.fields[1]->text(), "熊"); // the word shrinks in the input method, not here
    SDL_Event longWord{};
    longWord.type = SDL_TEXTEDITING_EXT;
    longWord.editExt.text = SDL_strdup("zhongguorenminjiefangjunzongbu");
    EXPECT_TRUE(FeedTextInput(world, longWord));
    EXPECT_EQ(form.labels[1]->text(), "熊zhongguorenminjiefangjunzongbu");
    input.Compose("");
    FeedTextInput(world, Key(SDL_SCANCODE_BACKSPACE));
    EXPECT_EQ(form.fields[1]->text(), "");

    // Tags typed are text: the label shows them as they are.
    input.Type("<b>熊</b>");
    EXPECT_FALSE(form.labels[1]->supportRichText());
    EXPECT_EQ(form.labels[1]->text(), "<b>熊</b>");

    // A focused field destroyed: the platform hears of it once, by the next event at the latest.
    told.clear();
    GameObject::Destroy(form.fields[1]->gameObject());
    scene.world.Step();
    SDL_Event noField{};
    noField.type = SDL_TEXTEDITING_EXT;
    noField.editExt.text = SDL_strdup("x");
    EXPECT_FALSE(FeedTextInput(world, noField));
    EXPECT_EQ(told, std::vector<std::string>{"none"});
}
