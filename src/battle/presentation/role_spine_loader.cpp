#include "battle/presentation/role_spine_loader.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

using VantaFramework::Korvo;

void RoleSpineLoader::Start() {
    roleID = kShownRoleID;
    // A panel built before the save is loaded (the asset walk) has no fighter table to read.
    if (!DataMgr::IsInitialized()) return;
    const Table::RoleTable* row = DataMgr::role().GetRoleTable(roleID);
    if (!row) {
        Engine::Log::Error("RoleSpineLoader: fighter " + std::to_string(roleID) + " is not in the fighter table");
        return;
    }
    Engine::Ref<RoleSpineLoader> self(this);
    std::string key = std::string(Constants::Path_RoleSkeleton) + row->Res;
    Korvo::Asset()->LoadTemplateAsync(key, transform(), [self, key](Engine::GameObject* instance) {
        if (!instance || !self) return;
        auto* portrait = instance->GetComponent<RoleSpineController>();
        if (!portrait) {
            Engine::Log::Error(key + " has no RoleSpineController");
            return;
        }
        self->Place(portrait);
        self->m_RoleSpine = portrait;
    });
}

void RoleSpineLoader::Place(RoleSpineController* portrait) const {
    Engine::GameObject* go = portrait->gameObject();
    if (Engine::RectTransform* rect = go->rectTransform()) rect->SetAnchoredPosition(position);
    go->transform()->SetLocalEulerAngles(rotation);
    go->transform()->SetLocalScale(size);
    go->transform()->SetSiblingIndex(order);
    // Touches pass through to whatever lies behind, so the portrait's own click button is not
    // reached.
    go->GetOrAddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

void RoleSpineLoader::OnDestroy() {
    // When the loader's whole object goes the portrait goes with it and reads empty here; its
    // own OnDestroy and the catalogue let go of what it held.
    if (RoleSpineController* portrait = m_RoleSpine.get()) portrait->Dispose();
}

} // namespace Scrapfur
