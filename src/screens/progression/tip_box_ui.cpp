/*
 * Binds the message box's widgets by their path in the layout and runs its opening and closing
 * through PopupAnimation, which gets the same mask and body both times. Renaming a layout node
 * means changing its path in Awake.
 */
#include "screens/progression/tip_box_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/popup_animation.h"

namespace Scrapfur {

void TipBoxUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    txtMessage = Find<Engine::Text>("main/txtMessage");
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
}

void TipBoxUI::OnShow() { PopupAnimation::Open(imgMask.get(), main.get()); }

void TipBoxUI::ShowTips(const std::string& message) { SetText(txtMessage.get(), message); }

void TipBoxUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

} // namespace Scrapfur
