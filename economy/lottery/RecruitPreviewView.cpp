/*
 * Shows the heroes that can be recruited as a grid of buttons that can be narrowed to one country.
 * An opener sets the mode and passes a hero list to HeroDataList, which builds the buttons and
 * ends in SwitchTo; the country toggles call SwitchTo as well, so visibility, the owned count and
 * the layout are settled in one place. The buttons are copies of a template object bound in Awake,
 * which therefore has to run before the list is set. While the window lives, item events refresh
 * the soul counts of the matching buttons.
 */
#include "economy/lottery/RecruitPreviewView.h"

#include "economy/lottery/HeroButtonView.h"
#include "economy/lottery/HeroIllustrationView.h"
#include "economy/lottery/LotteryProxy.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/model/ItemProxy.h"
#include "modes/rank/RankController.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View {

using GameBase::MDebug;
using GameBase::Language::Language;

// Collects the rows in the dictionary's order and sorts them at the end. With leaveOutMainHeroes,
// the ids in createPlayerId are dropped.
std::vector<RecruitPreviewView::HeroRow> RecruitPreviewView::RecruitHeroes(bool leaveOutMainHeroes) {
    std::vector<HeroRow> heroes;
    const auto& mains = Game::GameData::GetGameData().createPlayerId;
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic()) {
        if (!row || !row->isShowInTeam)
            continue;
        if (leaveOutMainHeroes && std::find(mains.begin(), mains.end(), id) != mains.end())
            continue;
        heroes.push_back(row);
    }
    Engine::SafeSort(heroes, [](const HeroRow& a, const HeroRow& b) {
        return Hero::Model::HeroUtil::compareHeroesByBaseStar(*a, *b) < 0;
    });
    return heroes;
}

RecruitPreviewView* RecruitPreviewView::OpenRecruitMode() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* preview = ui ? ui->Open<RecruitPreviewView>(PrefabPath) : nullptr;
    if (!preview)
        return nullptr;
    // Has to be set before the list, because HeroDataList hands the flag to each button as it
    // builds it.
    preview->isShowHeroOrders = true;
    preview->HeroDataList(RecruitHeroes(false));
    return preview;
}

RecruitPreviewView* RecruitPreviewView::OpenRankMode() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* preview = ui ? ui->Open<RecruitPreviewView>(PrefabPath) : nullptr;
    if (!preview)
        return nullptr;
    preview->isShowHeroOrders = false;
    preview->HeroDataList(RecruitHeroes(true));
    // Can follow the list, since ClickHero reads it at the tap and the building of the buttons
    // does not use it.
    preview->isRank = true;
    return preview;
}

void RecruitPreviewView::Awake() {
    const Engine::UIBinder b(gameObject());
    core = gameObject()->Find("core");
    heroButtonViewPrefab = gameObject()->Find("core/heroButtonView");
    grid = b.TryGet<Engine::UIGrid>("core/scrollView/grid");
    scrollView = b.TryGet<Engine::UIScrollView>("core/scrollView");
    labelOwnHeroCount = b.TryGet<Engine::UILabel>("core/labelOwnHeroCount");
    Engine::Ref<Engine::UILabel>* captions[] = {&labelWei,      &labelShu, &labelWu,
                                                &labelQunXiong, &labelAll, &labelWeiLai};
    // Captions and countries are paired by index, so adding a toggle to one array alone stops the
    // build.
    static_assert(std::size(captions) == std::size(ToggleCountries));
    for (size_t i = 0; i < std::size(ToggleCountries); ++i) {
        auto* toggle = b.TryGet<Engine::UIToggle>("core/countries/tab" + std::to_string(i));
        // A missing toggle is stored too: the position in this list is the index into
        // ToggleCountries, and skipping one would shift the country of those after it.
        countryToggleList.emplace_back(toggle);
        if (!toggle)
            continue;
        toggle->onChange.Add(this, &RecruitPreviewView::ClickCountryToggle);
        *captions[i] = toggle->gameObject()->GetComponentInChildren<Engine::UILabel>();
        if (Engine::UILabel* label = captions[i]->get())
            label->text(UI::GameUtil::GetCountryName(ToggleCountries[i]));
    }
    // The template stays hidden in the window; the copies made from it are switched on one by one.
    if (heroButtonViewPrefab)
        heroButtonViewPrefab->SetActive(false);
    // The names are what the window's messages call; RealClose is also the message ClickClose
    // names for the end of the closing animation.
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void RecruitPreviewView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, &RecruitPreviewView::Proc_AddItem);
        // Remembers that the handler was added, so OnDestroy removes it only after a Start that
        // found the item proxy.
        m_listening = true;
    }
}

void RecruitPreviewView::OnDestroy() {
    if (m_listening)
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
            items->Event_AddItemHandler.Remove(this, &RecruitPreviewView::Proc_AddItem);
    m_listening = false;
}

// Replaces the whole catalogue. The rows are kept even if the grid or the template is missing, but
// then no buttons are made.
void RecruitPreviewView::HeroDataList(std::vector<HeroRow> list) {
    _heroDataList = std::move(list);
    Engine::SceneObject* parent = grid ? grid->gameObject() : nullptr;
    // The old buttons go before the new ones are added, otherwise the grid would lay out both
    // sets.
    if (parent)
        UI::TransformUtil::ClearChildren(parent, true);
    _heroButtonViewList.clear();
    const auto* heroes = Hero::Model::HeroProxy::instance;
    if (parent && heroButtonViewPrefab)
        for (const HeroRow& row : _heroDataList) {
            Engine::SceneObject* o = Engine::SceneObject::Instantiate(heroButtonViewPrefab.get(), parent);
            o->name("hero" + std::to_string(row->id));
            o->SetActive(true);
            auto* button = o->GetComponent<HeroButtonView>();
            if (!button)
                continue;
            // Without a hero proxy the hero counts as not owned.
            button->SetInfo(row, heroes && heroes->IsAlreadyHaveHero(row->id), isShowHeroOrders);
            _heroButtonViewList.emplace_back(button);
        }
    if (heroButtonViewPrefab)
        heroButtonViewPrefab->SetActive(false);
    if (grid)
        grid->Reposition();
    // Applies the last chosen country to the new buttons, so a rebuilt list keeps its filter and
    // gets a fresh count.
    SwitchTo(prev_country);
}

// Country 0 shows all heroes. The counts cover the shown buttons alone: with country 2, three
// heroes of that country and one of them owned, the label gets 1 owned of 3.
void RecruitPreviewView::SwitchTo(uint32_t country) {
    prev_country = country;
    size_t total = 0, owned = 0;
    for (auto& ref : _heroButtonViewList) {
        HeroButtonView* button = ref.get();
        if (!button || !button->HeroData())
            continue;
        const bool shown = country == 0 || static_cast<uint32_t>(button->HeroData()->eCountry) == country;
        button->gameObject()->SetActive(shown);
        if (!shown)
            continue;
        ++total;
        if (button->Owned())
            ++owned;
    }
    if (labelOwnHeroCount)
        labelOwnHeroCount->text(Language::GetLanguageById(WordOwnCount, owned, total));
    // Runs after the buttons were switched on or off, so the layout follows the new selection; the
    // scroll position is reset last, on the finished grid.
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void RecruitPreviewView::ClickCountryToggle(Engine::UIToggle* toggle) {
    // A toggle also reports being switched off; only the one switched on chooses the country.
    if (!toggle || !toggle->value())
        return;
    // The first toggle to come on is taken as the default tab and stays silent; later ones play
    // the click sound.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTab = true;
    // Looks the country up by the toggle's position: the second toggle gives 2, the fifth gives 0
    // for all. A toggle that is not in the list also leaves 0.
    uint32_t country = 0;
    for (size_t i = 0; i < countryToggleList.size(); ++i)
        if (countryToggleList[i].get() == toggle)
            country = ToggleCountries[i];
    SwitchTo(country);
}

void RecruitPreviewView::ClickHero(HeroButtonView* button) {
    if (!button || !button->HeroData())
        return;
    // In rank mode the tap ends here, with or without a controller, and the illustrated page is
    // not opened.
    if (isRank) {
        if (Rank::Controller::RankController* rank = Rank::Controller::RankController::Instance())
            rank->RequestHeroRank(button->HeroData()->id);
        else
            MDebug::LogError("recruit preview: no ranking controller for hero " +
                             std::to_string(button->HeroData()->id));
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // Closes a page left from an earlier hero before opening it for this one.
    ui->Close(HeroIllustrationView::PrefabPath, true);
    if (auto* page = ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath))
        page->HeroData(button->HeroData());
}

// Compares each received item with the soul id of each button. Buttons hidden by the country
// filter are in the list too, so their counts are current when they are shown again.
void RecruitPreviewView::Proc_AddItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items) {
    for (const Protocol::ItemInfo& item : items)
        for (auto& ref : _heroButtonViewList)
            if (HeroButtonView* button = ref.get();
                button && button->HeroData() && button->HeroData()->heroSoulID == item.templateid())
                button->SetHeroSoulCount(item.templateid());
}

void RecruitPreviewView::ClickClose() {
    // Without the core object there is nothing to animate, so the window closes at once.
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void RecruitPreviewView::RealClose() {
    if (Model::LotteryProxy* lottery = Model::LotteryProxy::Instance())
        lottery->OnRecruitPreviewClose();
    // Closes the path only while the manager holds this very object there, so a different window
    // opened under the same path is left alone.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View
