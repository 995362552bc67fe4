// The ammunition and grenade counters, from the gun's and the fighter's messages, and the two
// radial fills over the reload and grenade buttons.
#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle/operator_window.h"

#include <algorithm>

namespace Scrapfur {

void OperatorWindow::OnUpdateAmmoCount(const VantaFramework::MessageData* data) {
    const int left = data ? data->valueInt : 0;
    Engine::Text* text = txtBulletCount.get();
    if (!text || left < -1) return;
    if (left == 0) {
        ShowBulletCount(false); // the gun starts its reload now
        return;
    }
    ShowBulletCount(true);
    if (left == -1) {
        SetText(text, "∞"); // unlimited ammunition keeps the colour it had
        return;
    }
    Role* role = player();
    Gun* gun = role ? role->gun.get() : nullptr;
    const bool low = gun && static_cast<float>(gun->Ammo()) * kLowAmmoShare > static_cast<float>(left);
    SetColor(text, low ? kLowAmmoColor : Engine::Color::white());
    SetText(text, left);
}

void OperatorWindow::OnReloadDone(const VantaFramework::MessageData* data) {
    Engine::Text* text = txtBulletCount.get();
    SetColor(text, Engine::Color::white());
    SetText(text, data ? data->valueInt : 0);
    ShowBulletCount(true);
}

void OperatorWindow::ShowBulletCount(bool shown) {
    // Nobody carries a gun in the grenades mode, though the unused one still reports its rounds.
    if (MatchAccess::IsMode(GameModelType::Grenades)) shown = false;
    // The count goes with its plate: an empty plate would read as no rounds at all.
    if (Engine::Text* text = txtBulletCount.get()) SetActive(text->transform()->parent()->gameObject(), shown);
}

void OperatorWindow::OnUpdateGrenadeCount(const VantaFramework::MessageData* data) {
    Engine::Text* text = txtGrenadeCount.get();
    if (!text) return;
    SetActive(text->transform()->parent()->gameObject(), true); // the badge shows from the first count
    SetText(text, data ? data->valueInt : 0);
}

void OperatorWindow::OnRecoverGrenade(const VantaFramework::MessageData* /*data*/) {
    // A second throw before the first grenade is back starts the fill again from empty.
    StopRoutine(m_Recovery);
    m_Recovery = StartRoutine(Fill(imgGrenadeFill, kGrenadeRecoverySeconds));
}

void OperatorWindow::PlayReloadAni(float time) { StartRoutine(Fill(imgReloadFill, time)); }

Engine::Routine OperatorWindow::Fill(Engine::Ref<Engine::Image> fill, float seconds) {
    float timer = 0;
    if (Engine::Image* image = fill.get()) {
        image->SetFillAmount(0);
        SetActive(image, true);
    }
    while (Engine::Image* image = fill.get()) {
        if (timer >= seconds) {
            SetActive(image, false);
            co_return;
        }
        timer += Engine::Time::deltaTime();
        image->SetFillAmount(seconds > 0 ? std::min(timer / seconds, 1.0f) : 1.0f);
        co_await Engine::NextFrame{};
    }
}

} // namespace Scrapfur
