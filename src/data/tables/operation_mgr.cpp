/*
 * Fetches a JSON document of remote settings, keeps it in the static m_JObject and copies known
 * keys into static fields that already hold usable defaults. Control runs from Init through the
 * net manager's callback to AnalysisConfig, which parses and stores the document, and ends in
 * HandleCharactsData, which removes fighters from the registered table. That table has to be set
 * through SetRoleTableStore before the document is applied, since withdrawal runs once per
 * document and is not repeated when a store is attached later.
 */
#include "data/tables/operation_mgr.h"

#include "data/tables/remote_config_setting.h"
#include "data/tables/role_hide_config.h"
#include "engine/core/json_parse.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/net/net_manager.h"

#include <fmt/format.h>

namespace Scrapfur {

void OperationMgr::ResetWithTheRun() {
    // A function-local static is initialised once, so the hook is added a single time however many
    // entry points call this; the comma expression gives the call a value to store.
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] {
                                                         rc_inter_close.clear();
                                                         rc_show_ad_icon = true;
                                                         rc_show_team_game = false;
                                                         m_JObject = nlohmann::json();
                                                         m_RoleTableStore = nullptr;
                                                     }),
                                                     true);
}

void OperationMgr::Init() {
    ResetWithTheRun();
    const std::string& server = RemoteConfigSetting::Url();
    if (server.empty()) {
        Engine::Log::Info(fmt::format("Remote configuration: no server set ({} or {}); using the defaults",
                                      RemoteConfigSetting::CommandLineOption,
                                      RemoteConfigSetting::EnvironmentVariable));
        return;
    }
    VantaFramework::NetManager* net = VantaFramework::NetManager::Instance();
    if (!net) {
        Engine::Log::Warning("Remote configuration: the fetch service is gone; using the defaults");
        return;
    }
    net->Get(server + std::string(DocumentPath), [](const std::string& body) { AnalysisConfig(body); });
}

void OperationMgr::AnalysisConfig(const std::string& json) {
    ResetWithTheRun();
    if (json.empty()) {
        Engine::Log::Error("云控请求失败!!! 将使用默认配置");
        return;
    }
    Engine::Log::Info("云控加载成功:" + json);
    std::string error;
    std::optional<nlohmann::json> document = Engine::ParseJson(json, error);
    if (!document || !document->is_object()) {
        Engine::Log::Error("Remote configuration: the document is not a JSON object; using the defaults");
        return;
    }
    // The document must be stored before the reads below, because they look their keys up in
    // m_JObject.
    m_JObject = std::move(*document);
    rc_inter_close = ReadObj<std::vector<std::string>>("rc_inter_close", {});
    // The current value serves as the default, so a document without this key leaves the setting
    // as it was.
    rc_show_ad_icon = ReadBoolean("rc_show_ad_icon", rc_show_ad_icon);
    rc_show_team_game = ReadBoolean("rc_show_team_game", rc_show_team_game);
    HandleCharactsData();
}

void OperationMgr::HandleCharactsData() {
    // One malformed entry makes the conversion of the whole list throw; ReadObj then returns the
    // empty default and no fighter is withdrawn.
    auto entries = ReadObj<std::vector<Table::RoleHideConfig>>(wechatRoleComfig, {});
    for (const Table::RoleHideConfig& entry : entries) {
        if (entry.hide != 1) continue;
        if (entry.id == StartingRoleID) {
            Engine::Log::Warning(
                fmt::format("Remote configuration: the starting fighter {} cannot be withdrawn", entry.id));
            continue;
        }
        if (!m_RoleTableStore) {
            Engine::Log::Warning(
                fmt::format("Remote configuration: no fighter table to withdraw fighter {} from", entry.id));
            continue;
        }
        // Ids the table does not report as active are passed over without a log line.
        if (!m_RoleTableStore->IsActiveRole(entry.id)) continue;
        m_RoleTableStore->DeleteRoleTable(entry.id);
        Engine::Log::Info(fmt::format("Remote configuration: fighter {} withdrawn", entry.id));
    }
}

void OperationMgr::SetRoleTableStore(IRoleTableStore* store) {
    ResetWithTheRun();
    m_RoleTableStore = store;
}

} // namespace Scrapfur
