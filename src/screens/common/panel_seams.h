#pragma once

#include <functional>

namespace Scrapfur {

// What the home screen and the mode menus call on panels of the progression screens. Those
// panels implement the interface that names their operation; the caller opens the panel by its
// class name and casts what it gets, so the caller builds whether or not the panel exists yet.

/// The fighter offered for a video before matchmaking (RecommendRoleUI).
class IRecommendRoleUI {
public:
    virtual ~IRecommendRoleUI() = default;
    /// `onClose` runs once when the offer is dismissed, taken or not.
    virtual void Init(std::function<void()> onClose) = 0;
};

/// The shop of guns and fighters (ShopUI).
class IShopUI {
public:
    static constexpr int kGunsPage = 0;
    static constexpr int kFightersPage = 1;

    virtual ~IShopUI() = default;
    virtual void Init(int page) = 0;
};

/// The video offer of a hidden fighter whose easter egg was found (HiddenRoleUI).
class IHiddenRoleUI {
public:
    virtual ~IHiddenRoleUI() = default;
    /// `succCallback` (may be empty) runs once after the fighter was unlocked by the video.
    virtual void Init(int hiddenRoleID, std::function<void()> succCallback) = 0;
};

/// The wallet (CoinAndDiamondUI).
class IWalletUI {
public:
    static constexpr int kCoinPage = 0;
    static constexpr int kDiamondPage = 1;

    virtual ~IWalletUI() = default;
    /// Shows exactly one page.
    virtual void OpenPage(int page) = 0;
};

} // namespace Scrapfur
