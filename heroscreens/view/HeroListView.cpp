/*
 * Runs the list from which the player picks a hero for a seat in the sortie or support formation.
 * Init copies a template row for each hero, and the row works out its tags, the fates and combo
 * skill the hero would bring, and trial formations with the hero in the chosen seat. The grid's
 * custom sort reads those counts, so rows must be filled before the grid is laid out. A click
 * passes the row's trial formations and hero to the caller's first handler, runs the second and
 * closes the view.
 */
#include "heroscreens/view/HeroListView.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EGameResType.h"
#include "game/GameProxy.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroPanelRules.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;
using Rules = Model::HeroPanelRules;

namespace {
// Labels are bound with TryGet and may be absent; writing to a missing one is skipped, so callers
// need no check of their own.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
// Any type other than Support reads the sortie formation. The result points to a list this code
// does not own, so callers use it at once and do not keep it; it can be null.
const std::vector<uint32_t>* Formation(EArrangeHeroType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return nullptr;
    return type == EArrangeHeroType::Support ? game->GetSupportFormation() : game->GetFormation();
}
// A null list holds nothing, which lets callers pass the result of Formation straight in.
bool Holds(const std::vector<uint32_t>* ids, uint32_t id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}
}  // namespace

// --- a row

void HeroListTemplateView::Awake() {
    Bind();
}

void HeroListTemplateView::Bind() {
    // Both Awake and SetInfo call this, in whichever order they run; the flag makes the later call
    // return at once.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    arrangeTag = b.TryGet<Engine::UILabel>("arrangeTag");
    heroName = b.TryGet<Engine::UILabel>("heroName");
    heroLevel = b.TryGet<Engine::UILabel>("heroLevel");
    fightType = b.TryGet<Engine::UILabel>("fightType");
    fate = b.TryGet<Engine::UILabel>("fate");
    combine = b.TryGet<Engine::UILabel>("combine");
    btnArrange = b.TryGet<Engine::UILabel>("btnArrange/label");
    itemRootNode = root->Find("itemRootNode");
}

bool HeroListTemplateView::InSortie() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Asks the game's current formation, not the row's own copy, so the answer does not depend on
    // when the row was last refreshed.
    return heroInfo && game && Holds(game->GetFormation(), heroInfo->TemplateId());
}

bool HeroListTemplateView::InSupport() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return heroInfo && game && Holds(game->GetSupportFormation(), heroInfo->TemplateId());
}

void HeroListTemplateView::SetInfo(Hero hero, EArrangeHeroType type, int32_t heroIndex, Hero replaced) {
    Bind();
    heroInfo = std::move(hero);
    replaceHeroInfo = std::move(replaced);
    _arrangeHeroType = type;
    // The members are already replaced at this point, so a row without a hero sorts by default
    // keys, though its labels keep their old text.
    if (!heroInfo)
        return;
    SetText(btnArrange.get(), Language::GetLanguageById(10100417));
    // The icon is made once and kept in bigResView, so filling the same row again does not stack a
    // second one.
    if (!bigResView && itemRootNode)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(itemRootNode.get())) {
            icon->isShowTip = false;
            icon->isEnabledCollider = false;
            icon->isShowCount = false;
            icon->Scale(90);
            icon->gameObject()->localPosition({0.9f, -2, 0});
            bigResView = icon;
        }
    if (UI::GameResBigView* icon = bigResView.get())
        icon->GameResData({Game::EGameResType::HERO, heroInfo->TemplateId(), 1});
    SetText(heroName.get(), heroInfo->FullName());
    SetText(heroLevel.get(), Language::GetLanguageById(10100420, heroInfo->level));
    SetText(fightType.get(),
            heroInfo->data ? UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(heroInfo->data->heroType))
                           : std::string());
    // Must run before the seat is written below: it rebuilds both trial lists from the current
    // formations and would wipe out the placed hero.
    RefreshTempArrange();
    // A reference, so the write below lands in the member that ClickHero later hands out.
    std::vector<uint32_t>& place =
        type == EArrangeHeroType::Support ? supportTempHeroIDList : formationTempHeroIDList;
    if (type == EArrangeHeroType::Sortie || type == EArrangeHeroType::Support) {
        // The sign is tested first because a negative index cast to size_t would become huge. With
        // hero 15 and index 1, a list {11, 12, 13} becomes {11, 15, 13}; an index outside the list
        // is logged and leaves it unchanged.
        if (heroIndex >= 0 && static_cast<size_t>(heroIndex) < place.size())
            place[heroIndex] = heroInfo->TemplateId();
        else
            GameBase::MDebug::LogWarning("hero list: place " + std::to_string(heroIndex) + " is not a seat");
    }
}

void HeroListTemplateView::RefreshTempArrange() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* sortie = game ? game->GetFormation() : nullptr;
    const std::vector<uint32_t>* support = game ? game->GetSupportFormation() : nullptr;
    // Copies are taken, so placing a hero in a trial list does not touch the game's own formation.
    formationHeroIDList = sortie ? *sortie : std::vector<uint32_t>{};
    supportHeroIDList = support ? *support : std::vector<uint32_t>{};
    SetText(arrangeTag.get(),
            InSortie() || InSupport() ? Language::GetLanguageById(10100412) : std::string());
    const int32_t fates = GetFateIncrement();
    SetText(fate.get(), fates >= 1 ? Language::GetLanguageById(10100416, fates) : std::string());
    // Cleared up front because only a sortie row with a partner sets it to 1; a refilled row would
    // otherwise keep sorting by its previous count.
    combineCount = 0;
    SetText(combine.get(), "");
    if (_arrangeHeroType == EArrangeHeroType::Sortie)
        if (Hero partner = GetComboSkillIncrement()) {
            const std::string who = partner->TemplateId() == UI::GameUtil::GetMainHeroId()
                                        ? Language::GetLanguageById(10100425)
                                        : partner->ColorName();
            SetText(combine.get(), Language::GetLanguageById(10100415, who));
            combineCount = 1;
        }
    // Padding to the seat count lets SetInfo address a seat that has no hero yet.
    formationTempHeroIDList = Rules::Padded(&formationHeroIDList, SortieSeats);
    supportTempHeroIDList = Rules::Padded(&supportHeroIDList, SupportSeats);
}

// Counts the fates this hero would help to bring in: those of the line-up that name the hero and
// are not active yet. The count goes to the row, to the hero and to the caller, and is 0 for a
// hero already in the formation.
int32_t HeroListTemplateView::GetFateIncrement() {
    fateCount = 0;
    if (heroInfo)
        heroInfo->sortingFateCount = 0;  // no count of an earlier list stays
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!heroInfo || !heroes || !game)
        return 0;
    const std::vector<uint32_t>* formation = Formation(_arrangeHeroType);
    if (Holds(formation, heroInfo->TemplateId()))
        return 0;
    std::vector<Model::HeroUtil::Hero> lineUp;
    // The hero giving up the seat is left out, so fates are judged for the line-up as it stands
    // without that hero.
    for (const auto& member : heroes->GetHeroesList(formation))
        if (member && (!replaceHeroInfo || member->guid != replaceHeroInfo->guid))
            lineUp.push_back(member);
    const std::vector<Model::HeroUtil::Hero> support = heroes->GetHeroesList(game->GetSupportFormation());
    Model::HeroFateDetail now;
    Model::HeroUtil::CalHeroFateDetail(lineUp, support, now);  // the support heroes join the line-up
    std::set<uint32_t> active;
    for (const auto& f : now.activeFates)
        if (f)
            active.insert(f->fateID);
    uint32_t count = 0;
    // If the line-up has fates 1, 2 and 3, all naming this hero, and 2 is already active, the
    // count is 2. Matching goes by fateID, not by object.
    for (const auto& f : Model::HeroUtil::GetFateList(lineUp, Model::EFateType::HeroFate))
        if (f && !active.count(f->fateID) &&
            std::find(f->fateHeroEquipArr.begin(), f->fateHeroEquipArr.end(), heroInfo->TemplateId()) !=
                f->fateHeroEquipArr.end())
            ++count;
    fateCount = count;
    // The hero keeps it too, for the sorts that read the hero rather than the row.
    heroInfo->sortingFateCount = static_cast<int32_t>(count);
    return static_cast<int32_t>(count);
}

HeroListTemplateView::Hero HeroListTemplateView::GetComboSkillIncrement() const {
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    if (!heroInfo || !heroInfo->data || !heroes)
        return nullptr;
    const std::vector<uint32_t>* formation = Formation(_arrangeHeroType);
    // A hero already standing in the formation brings no new combo, so there is no partner to
    // name.
    if (!formation || Holds(formation, heroInfo->TemplateId()))
        return nullptr;
    // `rows` owns the records that the raw pointers in `combos` refer to; dropping it would leave
    // them dangling before ComboPartner reads them.
    std::vector<std::shared_ptr<const Model::ComboSkillData>> rows;
    std::vector<const Model::ComboSkillData*> combos;
    for (uint32_t id : heroInfo->data->combosSkillIDArr)
        if (auto row = Model::ComboSkillData::GetComboSkillData(id)) {
            // The raw pointer has to be taken before the move below, which empties `row`.
            combos.push_back(row.get());
            rows.push_back(std::move(row));
        }
    // An id of 0 means nobody, both for the replaced hero passed in and for the partner returned.
    const uint32_t partner = Rules::ComboPartner(combos, UI::GameUtil::GetMainHeroId(), *formation,
                                                 replaceHeroInfo ? replaceHeroInfo->TemplateId() : 0);
    return partner ? heroes->GetHero(partner) : nullptr;
}

// --- the list

HeroListView* HeroListView::Open() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Open<HeroListView>(PrefabPath) : nullptr;
}

void HeroListView::Awake() {
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    title = b.TryGet<Engine::UILabel>("core/title");
    scrollView = b.TryGet<Engine::UIScrollView>("core/scrollView");
    grid = b.TryGet<Engine::UIGrid>("core/scrollView/grid");
    rowTemplate = root->Find("core/template");
    // The closing animation refers to RealClose by name, so this registration and the string in
    // CloseHandler have to stay the same.
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Comparison function for the grid. Each object is turned into a set of keys read from its row
// component, and HeroPanelRules decides the order, so combineCount and fateCount must be up to
// date by then.
int HeroListView::sortHeroes(Engine::SceneObject* a, Engine::SceneObject* b) {
    auto keys = [](Engine::SceneObject* o) {
        Rules::ListKeys k;
        const auto* row = o ? o->GetComponent<HeroListTemplateView>() : nullptr;
        // An object without a filled row gets default keys, so the comparison still has two valid
        // sides.
        if (!row || !row->heroInfo)
            return k;
        const Model::HeroInfo& h = *row->heroInfo;
        // The values are assigned by position and must follow the member order of ListKeys;
        // several are plain numbers, so a swap could compile and silently change the sorting.
        k = {h.TemplateId(),      row->combineCount, row->fateCount, h.StarLevel(),
             h.StrengthenLevel(), h.level,           h.guid};
        return k;
    };
    // The guide link is optional; when it is not set, 0 is passed in place of a hero id.
    return Rules::CompareListRows(keys(a), keys(b),
                                  HeroScreenLinks::guideHeroId ? HeroScreenLinks::guideHeroId() : 0);
}

void HeroListView::Init(const std::vector<Hero>& heroes, EArrangeHeroType type, int32_t index, Hero currHi,
                        Chosen first, std::function<void()> second) {
    currHeroInfo = std::move(currHi);
    clickActionHandler1 = std::move(first);
    clickActionHandler2 = std::move(second);
    // The template is only a pattern to copy and must not appear as a row itself.
    if (rowTemplate)
        rowTemplate->SetActive(false);
    SetText(title.get(), Language::GetLanguageById(WordTitle));
    templateList.clear();
    Engine::UIGrid* g = grid.get();
    // The title and the handlers are already set at this point; without a grid or a template the
    // list simply has no rows.
    if (!g || !rowTemplate)
        return;
    g->sorting = Engine::UIGrid::Sorting::Custom;
    g->onCustomSort = &HeroListView::sortHeroes;
    UI::TransformUtil::ClearChildren(g->gameObject(), true);
    for (const Hero& hero : heroes) {
        if (!hero)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(rowTemplate.get(), g->gameObject());
        // The copy is taken from a hidden template, so it has to be switched on.
        copy->SetActive(true);
        auto* row = copy->GetComponent<HeroListTemplateView>();
        if (!row)
            row = copy->AddComponent<HeroListTemplateView>();
        // Every row gets the same seat index: each one shows the formation that choosing its hero
        // would give.
        row->SetInfo(hero, type, index, currHeroInfo);
        // The handler keeps the row through a Ref and tests it, so a click after the row is gone
        // does nothing. The lists are read at click time, not captured here.
        if (Engine::SceneObject* button = copy->Find("btnArrange"))
            Engine::UIEventListener::Get(button)->onClick.Add(
                this, [this, ref = Engine::Ref<HeroListTemplateView>(row)](Engine::SceneObject*) {
                    if (HeroListTemplateView* r = ref.get())
                        ClickHero(r->formationTempHeroIDList, r->supportTempHeroIDList, r->heroInfo);
                });
        // Rows are stored in the order of `heroes`, not in the sorted order of the grid; ShownRows
        // asks the grid instead.
        templateList.emplace_back(row);
    }
    // Laid out only after all rows are filled, because sortHeroes reads the counts that SetInfo
    // worked out.
    g->Reposition();
    if (Engine::UIScrollView* s = scrollView.get())
        s->ResetPosition();
}

std::vector<HeroListTemplateView*> HeroListView::ShownRows() const {
    std::vector<HeroListTemplateView*> rows;
    if (Engine::UIGrid* g = grid.get())
        for (Engine::SceneObject* child : g->GetChildList())
            if (auto* row = child->GetComponent<HeroListTemplateView>())
                rows.push_back(row);
    return rows;
}

void HeroListView::ClickHero(const std::vector<uint32_t>& sortie, const std::vector<uint32_t>& support,
                             Hero hero) {
    // The view may be closed by what the actions open; keep them for the call.
    Chosen first = clickActionHandler1;
    std::function<void()> second = clickActionHandler2;
    if (first)
        first(sortie, support, hero);
    // Runs whether or not there was a first handler, and after it, so it can rely on the choice
    // having been passed on.
    if (second)
        second();
    // Closes at once, without the animation that CloseHandler plays.
    RealClose();
}

Engine::SceneObject* HeroListView::GetSpecificPosition(int32_t index) const {
    // The index counts rows made, not heroes passed in: for {A, null, B} Init skips the null, so B
    // is at 1 and 2 is out of range.
    if (index < 0 || static_cast<size_t>(index) >= templateList.size())
        return nullptr;
    HeroListTemplateView* row = templateList[index].get();
    return row ? row->gameObject() : nullptr;
}

void HeroListView::CloseHandler() {
    // Only starts the animation; the view is closed when RealClose is called by the name given
    // here.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroListView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
