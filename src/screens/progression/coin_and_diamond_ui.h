#pragma once

#include "data/tables/table_enums.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "screens/common/panel_seams.h"
#include "services/game/ss_names.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The wallet: a popup with a coin page and a diamond page, each with a free pack for watching a
/// rewarded video. Shops open it on the page of what the player cannot afford.
class CoinAndDiamondUI : public VantaFramework::BaseUI, public IWalletUI {
public:
    enum class Page { Coin = 0, Diamond = 1 };

    /// What one video on each page gives.
    static constexpr int kCoinPack = 3000;
    static constexpr int kDiamondPack = 200;
    static constexpr const char* kCoinScene = "CoinAndDiamondUI_CoinGiftPack";
    static constexpr const char* kDiamondScene = "CoinAndDiamondUI_DiamondGiftPack";

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Transform> page1;
    Engine::Ref<Engine::Transform> page2;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnReceiveCoin;
    Engine::Ref<Engine::Button> btnReceiveDiamond;
    Engine::Ref<Engine::Button> btnCalcel1;
    Engine::Ref<Engine::Button> btnCalcel2;

    void Awake() override;
    /// Opens on the coin page, or on the page given as the first argument.
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    /// Shows exactly one of the pages.
    void OpenPage(Page page);
    /// The same for the home screen, which knows the pages by number (IWalletUI's).
    void OpenPage(int page) override { OpenPage(page == kDiamondPage ? Page::Diamond : Page::Coin); }

private:
    void OnBtnClose();
    /// One pack: a new video each time; nothing is credited without one.
    void Receive(Table::ResourcesType type, int amount, const std::string& scene, SS_Res report);
};

} // namespace Scrapfur
