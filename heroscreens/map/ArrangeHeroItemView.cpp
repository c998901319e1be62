/*
 * Runs one formation seat: which hero sits in it, how the halo and hints look, and whether the
 * hero may be removed. IsOpen and SetSoldierInstance set the state, and ShowRemoveFor turns it
 * into the remove button's visibility. That answer depends on the sortie list too, so the seat
 * also listens for formation changes from GameProxy. The setters bind the parts themselves and can
 * be called before Awake.
 */
#include "heroscreens/map/ArrangeHeroItemView.h"

#include <algorithm>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroFigure.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Map::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Show;
void ShowLabel(const Engine::Ref<Engine::UILabel>& l, bool on) {
    if (Engine::UILabel* s = l.get())
        s->gameObject()->SetActive(on);
}
}  // namespace

// The hooks are thread_local, so each thread has its own pair, and both stay empty until installed
// on that thread. Their users check for that first.
thread_local std::function<const std::vector<uint32_t>*()> ArrangeHeroItemView::editingSortieList;
thread_local std::function<void(ArrangeHeroItemView*)> ArrangeHeroItemView::removeSeatHero;

void ArrangeHeroItemView::Awake() {
    Bind();
}

// Reached from Awake and from the setters; the flag also keeps the remove message from being
// registered twice.
void ArrangeHeroItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    haloTexture = parts.TryGet<Engine::UITexture>("halo");
    tipRoot = gameObject()->Find("tipRoot");
    tipLabel = parts.TryGet<Engine::UILabel>("tipRoot/tipLabel");
    tipLabelNoHero = parts.TryGet<Engine::UILabel>("tipLabelNoHero");
    spSuo = gameObject()->Find("tipRoot/spSuo");
    btnRemove = gameObject()->Find("btnRemove");
    noBG = gameObject()->Find("noBG");
    lbNo = parts.TryGet<Engine::UILabel>("lbNo");
    modelRoot = gameObject()->Find("heroDragDropContainer/heroDragDropItem/heroModelRoot");
    RegisterMessage("ClickRemoveBtn", [this](const Engine::MessageArg&) { ClickRemoveBtn(); });
}

void ArrangeHeroItemView::Start() {
    UI::UIUtil::SetLanguageTexture(haloTexture.get(), HALO_TEXTURE);
    // A seat filled before Start already has its hero id and keeps the blank text that
    // SetSoldierInstance gave it.
    if (_heroId == 0 && tipLabelNoHero)
        tipLabelNoHero->text(Language::GetLanguageById(WordEmptySeat));
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setFormationListHandler.Add(this, &ArrangeHeroItemView::OnSetFormationListHandler);
        m_hooked = true;
    }
}

// Removes the handler only if Start added it, and fetches GameProxy again because it may be gone
// by then.
void ArrangeHeroItemView::OnDestroy() {
    if (m_hooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setFormationListHandler.Remove(this, &ArrangeHeroItemView::OnSetFormationListHandler);
}

// The edited list wins over the saved formation, so the button follows changes that are not stored
// yet. Returns null when neither is available.
const std::vector<uint32_t>* ArrangeHeroItemView::SortieList() {
    if (editingSortieList)
        if (const std::vector<uint32_t>* editing = editingSortieList())
            return editing;
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetFormation() : nullptr;
}

// The last hero of a sortie cannot be removed. Zeros in the list are empty seats: {5, 0, 0} counts
// 1 and hides the button, {5, 7, 0} counts 2 and shows it. Seats outside the sortie skip this
// count, a missing list allows removal, and a locked or empty seat never shows the button.
bool ArrangeHeroItemView::ShowRemoveFor(bool hasHero) const {
    if (!_isOpen || !hasHero)
        return false;
    if (!_isSortie)
        return true;
    const std::vector<uint32_t>* list = SortieList();
    return !list || std::count_if(list->begin(), list->end(), [](uint32_t id) { return id != 0; }) != 1;
}

// The lock hints and the empty-seat label are opposites: locking shows the first group and hides
// the second. The remove button is judged again because a locked seat has none.
void ArrangeHeroItemView::IsOpen(bool value) {
    Bind();
    _isOpen = value;
    Show(tipRoot, !value);
    ShowLabel(tipLabel, !value);
    Show(spSuo, !value);
    ShowLabel(tipLabelNoHero, value);
    Show(btnRemove, ShowRemoveFor(_heroId != 0));
}

// Looked up at each call, so it gives the holder that hangs under this seat at that moment.
Engine::SceneObject* ArrangeHeroItemView::ModelParent() const {
    return gameObject()->Find("heroDragDropContainer/heroDragDropItem/heroModelRoot");
}

// Seats a soldier, or empties the seat when si is null. _isSortie is stored first because
// ShowRemoveFor reads it. The seat only refers to the soldier; replacing it here does not destroy
// the previous one.
void ArrangeHeroItemView::SetSoldierInstance(Battle::Soldier::SoldierInstance* si, bool isSortie) {
    Bind();
    _isSortie = isSortie;
    // Cleared for both cases; only an open, empty seat gets its text back below.
    if (tipLabelNoHero)
        tipLabelNoHero->text("");
    _soldierInstance = si;
    if (si) {
        if (Battle::View::SoldierHeadView* head = si->SoldierHeadView()) {
            Engine::Vector3 at = head->gameObject()->localPosition();
            at.z = 100;
            head->gameObject()->localPosition(at);
        }
        // The false argument keeps the model's local transform, so it takes its place relative to
        // the seat instead of holding its world position.
        if (Engine::SceneObject* parent = ModelParent())
            si->gameObject()->SetParent(parent, false);
        _heroId = Hero::View::HeroFigure::HeroId(si);
        Show(btnRemove, ShowRemoveFor(true));
        // A soldier without hero info is coloured as star level 0.
        SetHaloColor(si->heroInfo ? si->heroInfo->StarLevel() : 0);
    } else {
        Show(btnRemove, false);
        SetHaloDefaultColor();
        _heroId = 0;
        // A locked seat keeps the label blank, since its lock hint is shown instead.
        if (_isOpen && tipLabelNoHero)
            tipLabelNoHero->text(Language::GetLanguageById(WordEmptySeat));
    }
    Show(noBG, !isSortie);
}

void ArrangeHeroItemView::SetHaloColor(uint32_t starLevel) {
    Bind();
    if (Engine::UITexture* halo = haloTexture.get())
        halo->color(UI::GameUtil::GetColorByHeroStar(starLevel));
}

// White leaves the halo texture in its own colours, undoing the star tint of the previous hero.
void ArrangeHeroItemView::SetHaloDefaultColor() {
    Bind();
    if (Engine::UITexture* halo = haloTexture.get())
        halo->color(Engine::Color{1, 1, 1, 1});
}

// The seat does not clear itself; the installed hook decides how the hero leaves, and without one
// the click does nothing.
void ArrangeHeroItemView::ClickRemoveBtn() {
    if (removeSeatHero)
        removeSeatHero(this);
}

void ArrangeHeroItemView::SetDragItemActive() {
    // Only the item's own type knows it as a component; showing needs no more than that.
    if (auto* item = static_cast<Engine::Component*>(dragItem.object()))
        item->gameObject()->SetActive(true);
}

// Another seat's change can make this hero the last one in the sortie, or no longer the last, so
// the button is judged again. The list passed in is ignored because SortieList may prefer the
// edited one.
void ArrangeHeroItemView::OnSetFormationListHandler(const std::vector<uint32_t>&) {
    if (!_isSortie)
        return;
    Show(btnRemove, ShowRemoveFor(_heroId != 0));
}

}  // namespace Zel::Map::View
