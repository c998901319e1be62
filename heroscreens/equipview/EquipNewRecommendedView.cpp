/*
 * Looks up the row a piece recommends and hands it to an installed hook that fills the widget.
 * Equip and OpenUI both lead to SetInfo, which draws at once on an active panel and otherwise sets
 * m_pending, so that OnEnable calls it again.
 */
#include "heroscreens/equipview/EquipNewRecommendedView.h"

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;

// Thread-local, so a hook installed on one thread is not seen by a panel running on another.
thread_local EquipNewRecommendedView::ShowAccessWay EquipNewRecommendedView::showAccessWay;

void EquipNewRecommendedView::Awake() {
    AbstractEquipNewView::Awake();
    if (!recommended)
        recommended = gameObject()->Find("recommended");
}

void EquipNewRecommendedView::OnEnable() {
    // The widget under the panel wakes after the panel: it is filled a frame later.
    if (m_pending)
        Invoke("SetInfo", 0, [this] { SetInfo(); });
}

void EquipNewRecommendedView::Equip(Piece piece) {
    _equip = std::move(piece);
    if (_equip)
        SetInfo();
}

void EquipNewRecommendedView::OpenUI(Piece piece, HeroPtr wearer) {
    Equip(std::move(piece));
    hero = std::move(wearer);
}

void EquipNewRecommendedView::SetInfo() {
    // Cleared before the checks, so an early return leaves no resource from the previous piece.
    shown = Game::GameResData();
    if (!_equip || !_equip->data)
        return;
    auto row = Hero::Model::EquipNewData::GetEquipNewData(_equip->data->EquipUp);
    if (!row) {
        // The tab shows only for a recommended id; a missing row leaves the panel empty.
        GameBase::MDebug::LogWarning("EquipNewRecommendedView: no row for the recommended piece " +
                                     std::to_string(_equip->data->EquipUp));
        return;
    }
    if (!recommended)
        recommended = gameObject()->Find("recommended");
    shown = Game::GameResData(Game::EGameResType::EQUIP, row->newEquipID, 0);
    // Worked out anew on each pass that finds a row: the delayed call from OnEnable finds the
    // panel active, which clears the flag and lets the drawing go on.
    m_pending = !gameObject()->activeInHierarchy();
    if (m_pending)
        return;
    if (showAccessWay)
        showAccessWay(recommended.get(), shown, Language::GetLanguageById(WordTitle), IconPosition());
    else
        GameBase::MDebug::LogWarning("EquipNewRecommendedView: the recommended piece was left unshown");
}

}  // namespace Zel::EquipNew::View
