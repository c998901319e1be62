/*
 * Draws a hero's equipment slots as rows and sends the request that strengthens one of them.
 * Giving the tab a hero copies its slot list and rebuilds the grid from a hidden template; each
 * copied row then draws itself from its slot and keeps the item cost and owned count for later
 * checks. A tap runs those checks, locks the row and hands the request to the equipment
 * controller. The result comes back through the equipment proxy's event, which makes the tab fetch
 * the hero again and rebuild its rows, so a row is replaced and not patched in place.
 */
#include "heroscreens/view/HeroViewEquip.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipController.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}
const Engine::Color White{1, 1, 1, 1};

// Without a game proxy the owned amount counts as 0, so a non-zero currency cost is drawn as short
// and CanPay fails.
uint32_t BaseRes(uint32_t type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(static_cast<Game::EBaseResType>(type)) : 0;
}

// Each attribute of the row in turn: the last one stays on the labels. A row whose attributes are all zero
// still names its first written entry, flat ones before percent ones, with the value as written.
void ShowAttributes(const Model::EquipData& row, const Engine::Ref<Engine::UILabel>& title,
                    const Engine::Ref<Engine::UILabel>& value) {
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&row.propertyAddArr, &row.propertyPrecentArr, nullptr, nullptr, names,
                                 values, true, 100000, true);
    if (names.empty() || values.empty()) {
        const auto& list = row.addDic.empty() ? row.precentDic : row.addDic;
        if (list.empty())
            return;
        // The title is switched on again only in this fallback; an empty title ref, as passed for
        // the next step's value, skips the name and still writes the value.
        if (Engine::UILabel* l = title.get()) {
            l->gameObject()->SetActive(true);
            l->text(UI::UIUtil::GetPropertyNameByType(list.front().first));
        }
        Label(value, FormatArg(list.front().second).Write(""));
        return;
    }
    // Both lists bound the index, so a name without a value is not drawn. With two attributes the
    // second overwrites the first, because there is a single pair of labels.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (title)
            Label(title, names[i]);
        Label(value, values[i]);
    }
}
}  // namespace

// --- one row

void HeroEquipInfoView::Awake() {
    Bind();
    RegisterMessage("ClickStrengthenHandler",
                    [this](const Engine::MessageArg&) { ClickStrengthenHandler(); });
}

void HeroEquipInfoView::Bind() {
    // Both Awake and Info call this, so a row can be filled before its Awake has run. The flag is
    // set before the lookups, so they happen once and a part that was not found stays null; the
    // users of these refs test them for that reason.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    Engine::UIBinder b(r);
    m_lavelPropertyTitle = b.TryGet<Engine::UILabel>("propertyTitle");
    m_lavelPropertyCurrValue = b.TryGet<Engine::UILabel>("propertyCurrValue");
    m_lavelPropertyNextValue = b.TryGet<Engine::UILabel>("propertyNextValue");
    m_labelLevel = b.TryGet<Engine::UILabel>("level");
    m_currencyCount = b.TryGet<Engine::UILabel>("currencyCount");
    needResCount = b.TryGet<Engine::UILabel>("needResCount");
    m_spriteIcon = b.TryGet<Engine::UISprite>("icon");
    m_currencyIcon = b.TryGet<Engine::UISprite>("currencyIcon");
    arrow = b.TryGet<Engine::UISprite>("arrow");
    m_redPoint = r->Find("redPoint");
    m_btnUp = b.TryGet<Engine::UIButton>("btnUp");
    m_buttonAdd = b.TryGet<Engine::UIButton>("btnAdd");
    resRoot = r->Find("resRoot");
}

void HeroEquipInfoView::OpenUI(std::shared_ptr<Model::HeroInfo> hero, uint32_t index, uint32_t level,
                               const Model::EquipInfo& equip) {
    // Index, level and hero must be stored before Info runs, since it reads them for the red point
    // and the level lock.
    _index = index;
    currHeroLevel = level;
    _hero = std::move(hero);
    Info(equip);
}

// Null means either no equipment row or a row with no costs, and callers treat both as nothing to
// strengthen. The pointer reaches into the row held by info, so it must not be kept across a
// change of info.
const Game::GameResData* HeroEquipInfoView::FirstCost() const {
    return info.data && !info.data->equipUpResData.empty() ? &info.data->equipUpResData.front() : nullptr;
}

void HeroEquipInfoView::Info(const Model::EquipInfo& equip) {
    Bind();
    info = equip;
    // This is the one place that releases the button. It happens before the row check, yet a slot
    // without a row still cannot send a request, because FirstCost returns null for it.
    lockbtn = false;
    const Model::EquipData* row = info.data.get();
    if (!row) {
        GameBase::MDebug::LogWarning("HeroEquipInfoView: slot " + std::to_string(_index) +
                                     " has no row for " + std::to_string(info.templateId));
        return;
    }
    ShowAttributes(*row, m_lavelPropertyTitle, m_lavelPropertyCurrValue);
    Label(m_labelLevel, std::to_string(row->quality));
    Show(m_redPoint.get(), Model::HeroUtil::CheckTalentStrengthenState(&info, _hero.get()));
    if (Engine::UISprite* icon = m_spriteIcon.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(row->collectiveDrawings))
                icon->atlas(atlas);
        // The sprite name is set even when no atlas was found, so the icon then looks it up in the
        // atlas it already has.
        icon->spriteName(row->equipIcon);
    }
    const Game::GameResData* first = FirstCost();
    if (!first) {
        // The top level: nothing more to pay for.
        if (m_btnUp)
            Show(m_btnUp->gameObject(), false);
        if (arrow)
            Show(arrow->gameObject(), false);
        Label(needResCount, Language::GetLanguageById(WordTop));
        Label(m_currencyCount, "");
        Label(m_lavelPropertyNextValue, "");
        // Dropping the old item cost and count keeps CheckNeedItem from comparing against the
        // equipment drawn before.
        costRes = Game::GameResData();
        ownCount = 0;
    } else {
        // The empty title leaves the attribute name of the current step in place; only the value
        // after the step is written.
        if (auto next = Model::EquipData::GetEquipData(row->upEquipID))
            ShowAttributes(*next, {}, m_lavelPropertyNextValue);
        if (m_btnUp)
            Show(m_btnUp->gameObject(), true);
        if (Engine::UISprite* icon = m_currencyIcon.get()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(*first)))
                    icon->atlas(atlas);
            icon->spriteName(UI::GameResUtil::GetGameResIcon(*first));
        }
        if (Engine::UILabel* l = m_currencyCount.get()) {
            l->color(White);
            // The wording changes only when the player has less than the cost: 300 owned against
            // 500 picks WordCostShort, 500 against 500 picks WordCost. Both texts receive just the
            // cost.
            l->text(Language::GetLanguageById(BaseRes(first->subId) < first->count ? WordCostShort : WordCost,
                                              first->count));
        }
        // The first cost is the currency and the second the item; entries after these are neither
        // drawn nor checked here. A row with a single cost gets a default resource instead of
        // reading past the list.
        costRes = row->equipUpResData.size() > 1 ? row->equipUpResData[1] : Game::GameResData();
        ownCount = UI::GameResUtil::GetGameResCount(costRes);
        if (Engine::UILabel* l = needResCount.get()) {
            l->color(White);
            l->text(Language::GetLanguageById(ownCount < costRes.count ? WordOwnedShort : WordOwned, ownCount,
                                              costRes.count));
        }
        // The icon is created on the first draw that has a cost and reused afterwards, so repeated
        // Info calls do not stack icons under resRoot.
        if (!resView && resRoot)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(resRoot.get())) {
                icon->IsShowBg(false);
                icon->IsShowBorderFrame(false);
                icon->Scale(ResIconSize);
                resView = icon;
            }
        if (UI::GameResBigView* icon = resView.get())
            icon->GameResData(costRes);
    }
    const auto& limits = Game::GameData::GetGameData().equipLimitArr;
    // The limit is looked up by slot index, and a slot past the end of the list counts as
    // unlocked. At hero level 20 a slot with limit 30 is grayed. This affects the tint alone; the
    // tap tests needHeroLv of the equipment row instead.
    const bool locked = _index < limits.size() && currHeroLevel < limits[_index];
    if (Engine::UISprite* icon = m_spriteIcon.get())
        icon->color(locked ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
}

bool HeroEquipInfoView::CheckNeedItem() const {
    // Uses the count taken at the last Info, not a fresh one, and shows the lack prompt as a side
    // effect when it falls short.
    if (ownCount >= costRes.count)
        return true;
    UI::UIUtil::ShowResTips(costRes, Game::ResTipsType::Lack);
    return false;
}

bool HeroEquipInfoView::CheckNeedLevel() const {
    return _hero && info.data && _hero->level >= info.data->needHeroLv;
}

void HeroEquipInfoView::ClickStrengthenHandler() {
    if (lockbtn)
        return;
    const Game::GameResData* first = FirstCost();
    if (!first || !_hero)
        return;
    // The currency is checked first and the item check is skipped when it fails, so the item's
    // lack prompt does not appear on top of a currency failure.
    if (!UI::UIUtil::CheckNeedBaseRes(*first, static_cast<Game::EBaseResType>(first->subId)) ||
        !CheckNeedItem())
        return;
    if (!CheckNeedLevel()) {
        // Reading info.data is valid here because FirstCost returned a cost, which requires a row.
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNeedLevel, info.data->needHeroLv));
        return;
    }
    Controller::EquipController* equips = Controller::EquipController::instance;
    if (!equips) {
        GameBase::MDebug::LogWarning("HeroEquipInfoView: no equipment controller to strengthen with");
        return;
    }
    // Locking before the request is sent keeps a second tap from sending another. The early
    // returns above leave the row unlocked, so the player can try again after a failed check.
    lockbtn = true;
    equips->DoUpgradeEquip(_hero->TemplateId(), _index, Hero::Controller::EquipMessageType::Strengthen);
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(STRENGTHEN_CLICK);
}

bool HeroEquipInfoView::CanPay() const {
    // Covers the same conditions as the tap but compares the amounts directly, so asking shows no
    // prompts.
    const Game::GameResData* first = FirstCost();
    return first && BaseRes(first->subId) >= first->count && ownCount >= costRes.count && CheckNeedLevel();
}

bool HeroEquipInfoView::TutorialCloneObject(HeroEquipInfoView& clone) const {
    clone.Info(info);
    clone.Hero(_hero);
    // The answer concerns this row's costs and hero, not the clone's.
    return CanPay();
}

// --- the tab

void HeroViewEquip::Awake() {
    Bind();
    if (Model::EquipProxy* old = Model::EquipProxy::instance) {
        old->setStrengthen.Add(this, &HeroViewEquip::StrengthenHandler);
        // Remembers that the subscription was made, so OnDestroy removes it only in that case. The
        // proxy is looked up again there because it may be gone by then.
        m_hooked = true;
    }
}

void HeroViewEquip::OnDestroy() {
    if (m_hooked)
        if (Model::EquipProxy* old = Model::EquipProxy::instance)
            old->setStrengthen.Remove(this, &HeroViewEquip::StrengthenHandler);
    m_hooked = false;
}

void HeroViewEquip::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    heroEquipInfoVIew = b.TryGet<HeroEquipInfoView>("heroEquipInfoVIew");
    equipInfoGrid = b.TryGet<Engine::UIGrid>("equipInfoGrid");
    ShowTemplate(false);
}

void HeroViewEquip::ShowTemplate(bool shown) {
    if (HeroEquipInfoView* row = heroEquipInfoVIew.get())
        Show(row->gameObject(), shown);
}

void HeroViewEquip::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    Bind();
    _heroInfo = std::move(hero);
    // With a null hero the old slot list stays, but Init clears the grid and returns before
    // reading it.
    if (_heroInfo)
        equipDataList = _heroInfo->equip;
    Init();
}

void HeroViewEquip::Init() {
    Bind();
    Engine::UIGrid* grid = equipInfoGrid.get();
    if (grid)
        UI::TransformUtil::ClearChildren(grid->gameObject(), false);
    equipList.clear();
    if (!_heroInfo || !grid || !heroEquipInfoVIew)
        return;
    // Nothing switches the copies on individually, so the template is shown while they are made
    // and hidden again after the loop.
    ShowTemplate(true);
    for (size_t i = 0; i < equipDataList.size(); ++i) {
        // Slots without an equipment row are skipped but keep their number. With slots 0 and 2
        // filled, the rows are equip0 and equip2, and the second sends index 2 although it is at
        // position 1 in equipList.
        if (!equipDataList[i].data)
            continue;
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(heroEquipInfoVIew->gameObject(), grid->gameObject());
        copy->name("equip" + std::to_string(i));
        auto* row = copy->GetComponent<HeroEquipInfoView>();
        if (!row)
            continue;
        equipList.emplace_back(row);
        row->OpenUI(_heroInfo, static_cast<uint32_t>(i), _heroInfo->level, equipDataList[i]);
    }
    ShowTemplate(false);
    // The grid is laid out once, after the last row has been added.
    grid->Reposition();
}

void HeroViewEquip::StrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo>,
                                      std::shared_ptr<const Model::EquipInfo>) {
    // The event also arrives for other heroes; those leave the grid untouched.
    if (!_heroInfo || heroId != static_cast<uint64_t>(_heroInfo->TemplateId()))
        return;
    std::shared_ptr<Model::HeroInfo> hero = _heroInfo;
    // The proxy's hero is preferred because it carries the current slots; if it is not found, the
    // hero already held is drawn again. Either way the rows are rebuilt, which also replaces the
    // one locked by the tap.
    if (const Model::HeroProxy* heroes = Model::HeroProxy::instance)
        if (auto owned = heroes->GetHero(hero->guid))
            hero = owned;
    HeroInfo(hero);
}

}  // namespace Zel::Hero::View
