#pragma once

#include "data/tables/table_enums.h"
#include "services/game/ss_names.h"
#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_enums.h"

#include <functional>
#include <string>
#include <string_view>

namespace Scrapfur {

/// The end-of-match figures that go with an "end_" game event. The battle keeps its own record
/// of them; pass it through EndFiguresOf.
struct GameEndFigures {
    int endScore_time = 0;    // match duration in whole seconds
    int endScore_killnum = 0; // the player's kills
    int endScore_dienum = 0;  // the player's deaths
    int endScore_mvp = 0;     // 1 when the player is the match's best fighter
};

/// The figures of any record with the four endScore_ fields (the battle's EndScore), so that
/// this layer needs no battle header.
template <class Record>
GameEndFigures EndFiguresOf(const Record& record) {
    return {record.endScore_time, record.endScore_killnum, record.endScore_dienum, record.endScore_mvp};
}

/// The game's side of the platform services: advertisements requested by scene name with the
/// game's policies (interstitial filter, success report of every video), and every analytics
/// report, built here so the fields are the same wherever they are sent. Reports go out with
/// Level_10.
class SdkExtension {
public:
    using Callback = std::function<void()>;

    SdkExtension() = delete;

    /// A rewarded video. On success the video success is reported for the scene first, then
    /// `success` runs (when given); `fail` runs when the video fails or is closed early.
    /// Callers check VantaSdk::GetVideoFlag first and tip "暂无广告" when it is false.
    static void ShowAD(const std::string& sceneName, Callback success = {}, Callback fail = {});
    /// An interstitial, unless the remote configuration filters the scene or none is ready.
    static void ShowInters(const std::string& sceneName);
    static void ShowBanner(Vanta::BannerType bannerType);
    static void HideBanner();

    /// `loadingTime` of -1 leaves the field out.
    static void ReportUIEvent(const std::string& panelName, const std::string& uiFrom, float loadingTime);
    /// `gameMode` is the mode's member name (NameOf of the battle's mode). Every call raises the
    /// stored play count; the end figures are sent only with the "end_" actions.
    static void ReportGameEvent(std::string_view gameMode, SS_Game gameAction, const GameEndFigures& endScore = {});
    static void ReportResEvent(Table::ResourcesType resourcesType, int number, SS_Res resAction);
    /// `lvCount` is sent with the "lvUp" actions only. A gun not in the table is logged and not reported.
    static void ReportGunEvent(int gunID, SS_Gun actionName, int lvCount);
    static void ReportRoleEvent(const std::string& roleName, SS_Role roleAction);
    static void Report_RewardAd_VideoSuccess(const std::string& uiName);
    static void Report_RewardAd_BtnClick(const std::string& uiName);
    static void ReportUserInfoEvent(const Vanta::KVItems& kvItems);

    /// The common sender: the event's name is the member name of `ssEvent`.
    static void DoEventMultiple(SS_Event ssEvent, const Vanta::KVItems& items, Vanta::EventLevel level);
    /// A console trace of a report on channels that show one; the desktop shows none.
    static void CustomLog(std::string_view eventName, const Vanta::KVItems& items, std::string_view color);
};

} // namespace Scrapfur
