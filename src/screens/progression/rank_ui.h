#pragma once

#include "data/tables/military_rank_table.h"
#include "data/tables/table_enums.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <string>

namespace Engine {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The military rank ladder: 15 ranks on a horizontal strip under the experience bar. Each
/// reached rank from 2 up pays its award once: talent points, a fighter, coins or diamonds.
class RankUI : public VantaFramework::BaseUI {
public:
    Engine::Ref<Engine::Button> btnReturn;
    Engine::Ref<Engine::Image> imgFill;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    /// Child i is rank i + 1.
    Engine::Ref<Engine::Transform> trsRankIconRoot;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;

    /// The bar shows the experience out of the most there is, and the strip opens at the same
    /// point of its length. The argument is not used.
    void SetExpFill(bool animation = false);
    void SetRankItem(int index);
    void ReceiveAward(int rankID);

private:
    void OnBtnReturn();
    void SetAwardRows(Engine::Transform* item, int rankID);
    bool FlyInPlaying() const;
    /// Flies the award's icons from the button to the counter; the strip scrolls again after.
    void FlyIn(Table::ResourcesType type, int amount, Engine::Vector3 from);
    /// Pays every part of the award and marks it received, in one save; the tip's text.
    std::string PayAward(const Table::MilitaryRankTable& record, Engine::Vector3 from);
};

} // namespace Scrapfur
