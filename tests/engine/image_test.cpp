/*
 * Checks that an image can take its rectangle's size from its sprite and that its fill amount is
 * held between 0 and 1.
 */
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Image, NativeSizeIsTheSpritePixelSizeAndFillIsClamped) {
    Testing::TestWorld w;
    Image* image = GameObject::CreateUI("Icon")->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    // A new UI object starts at 100 by 100, so this shows that SetNativeSize left it alone.
    EXPECT_EQ(image->gameObject()->rectTransform()->size(), (Vector2{100, 100}));

    image->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>("UI/icon", "", 64, 24)));
    image->SetNativeSize();
    EXPECT_EQ(image->gameObject()->rectTransform()->size(), (Vector2{64, 24}));

    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}
