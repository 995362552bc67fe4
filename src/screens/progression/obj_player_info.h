#pragma once

#include "engine/object/object.h"
#include "framework/event/message_data.h"
#include "framework/ui/simple_mono.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The player card on the home screen: name, rank, experience, the coin and diamond counters and
/// the buttons to the wallet and the settings. It follows the wallet and the nickname through
/// UpdateCoin, UpdateDiamond and UpdateName for as long as it exists.
class ObjPlayerInfo : public VantaFramework::SimpleMono {
public:
    /// The rank icon's width on the card; its height keeps the picture's shape. Our rank pictures
    /// leave a wide margin round the badge: at 40 the badge reads as large as the rank text.
    static constexpr float kRankIconWidth = 40;

    Engine::Ref<Engine::Image> imgRankIcon;
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtRank;
    Engine::Ref<Engine::Text> txtRankLv;
    Engine::Ref<Engine::Text> txtExp;
    Engine::Ref<Engine::Text> txtCoinCount;
    Engine::Ref<Engine::Text> txtDiamondCount;
    Engine::Ref<Engine::Button> btnCoin;
    Engine::Ref<Engine::Button> btnDiamond;
    Engine::Ref<Engine::Button> btnSetting;
    Engine::Ref<Engine::Transform> trsCoin;
    Engine::Ref<Engine::Transform> trsDiamond;

    void Awake() override;
    void OnDestroy() override;
    /// Balances, rank, experience and the rank icon as the save has them now.
    void Refresh();

private:
    void OnUpdateCoin(const VantaFramework::MessageData* data);
    void OnUpdateDiamond(const VantaFramework::MessageData* data);
    void OnUpdateName(const VantaFramework::MessageData* data);
    void OpenWallet(bool diamondPage);
};

} // namespace Scrapfur
