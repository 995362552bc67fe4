/*
 * Holds a card open for a short wait before it can be closed. Play stores the request and restarts
 * the wait, Update counts real time until the close button replaces the count-down, and the
 * button, the back key or OnClose leads to Answer. The close button's active state doubles as the
 * mark that the wait is over, so Play has to hide it.
 */
#include "screens/platform/demo_inters_ui.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/popup_animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Scrapfur {

void DemoIntersUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    txtScene = Find<Engine::Text>("main/screen/txtScene");
    wait = Find<Engine::Transform>("main/wait");
    txtWait = Find<Engine::Text>("main/wait/txtWait");
    btnClose = Find<Engine::Button>("main/btnClose");
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
}

void DemoIntersUI::OnShow() { PopupAnimation::Open(imgMask.get(), main.get()); }

void DemoIntersUI::Play(DemoIntersRequest request) {
    m_Request = std::move(request);
    m_Playing = true;
    m_Waited = 0;
    transform()->SetAsLastSibling();
    SetText(txtScene.get(), "场景：" + m_Request.sceneName);
    SetActive(btnClose.get(), false);
    SetActive(wait.get(), true);
    ShowWait();
}

void DemoIntersUI::Update() {
    if (!m_Playing || closable()) return;
    m_Waited += Engine::Time::unscaledDeltaTime();
    if (m_Waited < kCloseDelaySeconds) {
        ShowWait();
        return;
    }
    SetActive(wait.get(), false);
    SetActive(btnClose.get(), true);
}

void DemoIntersUI::OnClose() { Answer(); }

bool DemoIntersUI::closable() const {
    const Engine::Button* close = btnClose.get();
    return close && close->gameObject()->activeSelf();
}

void DemoIntersUI::ShowWait() {
    // Rounds up and stops at 1: with the 1.5 s delay it reads 2 until 0.5 s have passed, then 1.
    SetText(txtWait.get(), std::max(1, static_cast<int>(std::ceil(kCloseDelaySeconds - m_Waited))));
}

void DemoIntersUI::OnBtnClose() {
    PlayClickSFX();
    SetActive(btnClose.get(), false); // one close, while the card shrinks away
    // The game hears at once, without waiting for the animation.
    Answer();
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

void DemoIntersUI::OnBackKey() {
    if (closable()) OnBtnClose();
}

void DemoIntersUI::Answer() {
    m_Playing = false;
    // The callback is emptied before it runs, so a later Answer finds nothing to call.
    if (std::function<void()> closed = std::exchange(m_Request.closed, nullptr)) closed();
}

} // namespace Scrapfur
