/*
 * Loads fighter portraits asynchronously and hands them to the caller once they are ready. Load
 * checks the id and parent up front, then checks again on arrival that owner and parent still
 * exist. A delivered portrait is the caller's to give back through Release.
 */
#include "screens/common/role_portrait.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"

namespace Scrapfur::RolePortrait {

using VantaFramework::Korvo;

void Load(Engine::Component* owner, int roleID, Engine::Transform* parent, float scale,
          std::function<void(RoleSpineController*)> loaded) {
    // The range test comes first, so the table is not queried for ids outside it. A null parent
    // also ends in the error below, even when the id is valid.
    const Table::RoleTable* role =
        roleID >= kFirstRoleID && roleID <= kLastRoleID ? DataMgr::role().GetRoleTable(roleID) : nullptr;
    if (!role || !parent) {
        Engine::Log::Error("错误的角色ID:" + std::to_string(roleID));
        return;
    }
    // Loading may finish after the owner or parent is destroyed, so the callback keeps Refs it can
    // test rather than raw pointers.
    Engine::Ref<Engine::Component> self(owner);
    Engine::Ref<Engine::Transform> under(parent);
    Korvo::Asset()->LoadTemplateAsync(kPrefix + role->Res, parent,
                                      [self, under, scale, loaded = std::move(loaded)](Engine::GameObject* portrait) {
                                          if (!portrait) return;
                                          auto* controller = portrait->GetComponent<RoleSpineController>();
                                          // An instance nobody can use is released here, since the
                                          // caller never learns of it.
                                          if (!self || !under || !controller) {
                                              Korvo::Asset()->ReleaseInstance(portrait);
                                              return;
                                          }
                                          // Scaled before the callback, so the caller receives it
                                          // at its final size.
                                          controller->SetScale(scale);
                                          if (loaded) loaded(controller);
                                      });
}

void Release(RoleSpineController* portrait) {
    if (portrait) portrait->Dispose();
}

} // namespace Scrapfur::RolePortrait
