#pragma once

#include "data/tables/read_json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur {

/// The in-memory fighter table that the remote fighter list withdraws fighters from. The fighter
/// store of the save data implements it and registers itself with OperationMgr.
class IRoleTableStore {
public:
    virtual ~IRoleTableStore() = default;
    virtual bool IsActiveRole(int roleID) const = 0;
    virtual void DeleteRoleTable(int roleID) = 0;
};

/// The remote settings, fetched once at start-up. Until a document arrives (or when none can be
/// had) the defaults stand. All of it lives for the run and is never stored.
class OperationMgr : public ReadJson {
public:
    /// Interstitial scene names that must not show an interstitial.
    static inline std::vector<std::string> rc_inter_close;
    /// Show the ad icon on the video buttons of the offer panels.
    static inline bool rc_show_ad_icon = true;
    /// Show the entry to team games on the competitive mode screen.
    static inline bool rc_show_team_game = false;
    /// Key of the remote fighter list.
    static constexpr std::string_view wechatRoleComfig = "ROLE_LIST||wechat2";
    /// Path of the document on the content server (RemoteConfigSetting).
    static constexpr std::string_view DocumentPath = "/Games/Tumble/CloudData.json";
    /// The starting fighter; the remote list cannot withdraw it, every new player owns it.
    static constexpr int StartingRoleID = 1;

    /// Starts the fetch from the configured server; with none set, logs one line and returns.
    static void Init();
    /// Applies a fetched document (the response body).
    static void AnalysisConfig(const std::string& json);
    /// Withdraws the fighters that the document's fighter list hides.
    static void HandleCharactsData();

    /// The fighter table to withdraw from, for this run; nullptr detaches it.
    static void SetRoleTableStore(IRoleTableStore* store);

private:
    static void ResetWithTheRun();
    static inline IRoleTableStore* m_RoleTableStore = nullptr;
};

} // namespace Scrapfur
