/*
 * Turns a credit into a counter update that is sent either after the fly-in or immediately, one
 * path per call.
 */
#include "screens/common/res_fly_in.h"

#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "framework/event/message_name.h"
#include "framework/ui/res_fly_effect.h"
#include "framework/ui/ui_manager.h"

namespace Scrapfur {

void FlyInThenUpdate(Table::ResourcesType type, int amount) {
    using VantaFramework::MessageName;
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    // Every type other than coin is handled as diamond for both the message and the effect.
    const bool coin = type == Table::ResourcesType::coin;
    const MessageName update = coin ? MessageName::UpdateCoin : MessageName::UpdateDiamond;
    const VantaFramework::ResFlyEffect* effect = coin ? ui->CoinEffect() : ui->DiamondEffect();
    if (amount <= 0 || !effect || effect->isPlaying()) {
        VantaFramework::Korvo::Event()->Send(update);
        return;
    }
    // The message is captured by value because the callback may run after this function has
    // returned.
    ui->PlayResAni(type, amount, [update] { VantaFramework::Korvo::Event()->Send(update); });
}

} // namespace Scrapfur
