/*
 * Runs one diagram row, from its item icons to its activate or upgrade button. SetInfo stores the
 * data and builds the icons, then RefreshInfo works out the activation state and level from the
 * proxy and redraws everything that depends on them. The item events call RefreshInfo again, so
 * the cached flags follow the held items. A click goes through ClickUpgradeHandler, which checks
 * the conditions and sends the request through the controller; the row itself changes only at the
 * next RefreshInfo.
 */
#include "modes/ghost/GhostDiagramTemplate.h"

#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "heroscreens/view/StarView.h"
#include "items/model/ItemProxy.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostDiagramStarPreviewView.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostUtil.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
constexpr size_t kLines = 4;
// Switches the click area alone: the object stays visible but takes no clicks while it is off.
void Collider(Engine::SceneObject* o, bool on) {
    if (o)
        if (auto* c = o->GetComponent<Engine::UIBoxCollider>())
            c->enabled(on);
}
}  // namespace

void GhostDiagramTemplate::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickUpgradeHandler", [this](const M&) { ClickUpgradeHandler(); });
    RegisterMessage("ClickPreviewHandler", [this](const M&) { ClickPreviewHandler(); });
    Engine::UIBinder b(gameObject());
    grid = b.TryGet<Engine::UIGrid>("items");
    previewObject = b.root()->Find("btnPreview");
    buttonObject = b.root()->Find("btnActivate");
    starView = b.TryGet<Hero::View::StarView>("stars");
    preview = b.TryGet<Engine::UILabel>("btnPreview/Label");
    activation = b.TryGet<Engine::UILabel>("btnActivate/Label");
    btnActivationSprite = b.TryGet<Engine::UISprite>("btnActivate");
    maxLevel = b.TryGet<Engine::UILabel>("maxLevel");
    bg = b.TryGet<Engine::UITexture>("bg");
    for (size_t k = 0; k < kLines; ++k)
        if (auto* line = b.TryGet<Engine::UILabel>("lines/line" + std::to_string(k)))
            prepertyLabelList.emplace_back(line);
    // The flag records that the handlers were added, so OnDestroy removes them only in that case.
    if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, &GhostDiagramTemplate::OnItems);
        items->Event_RemoveItemHandler.Add(this, &GhostDiagramTemplate::OnItems);
        m_hooked = true;
    }
    Texture(bg.get(), "texture/ghost_bg1");
}

void GhostDiagramTemplate::OnDestroy() {
    // The proxy is fetched again instead of being kept from Awake, so a proxy that no longer
    // exists is skipped.
    if (m_hooked)
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
            items->Event_AddItemHandler.Remove(this, &GhostDiagramTemplate::OnItems);
            items->Event_RemoveItemHandler.Remove(this, &GhostDiagramTemplate::OnItems);
        }
}

// Data that is null or lists no items is refused, and the row then keeps what it showed before.
// RefreshInfo has to come last, because it reads both the stored data and the icon list built
// here.
void GhostDiagramTemplate::SetInfo(Model::GhostZhentuData::Ptr data) {
    if (!data || data->itemList.empty())
        return;
    m_data = std::move(data);
    Text(preview, Language::GetLanguageById(WordPreview));
    if (Hero::View::StarView* stars = starView.get())
        stars->StarNum(0);
    // The references go before the icon objects they point to are cleared, so the list holds only
    // icons of the current diagram.
    bigViewList.clear();
    UI::TransformUtil::ClearChildren((grid ? grid->gameObject() : nullptr), true);
    for (const Game::GameResData& item : m_data->itemList) {
        UI::GameResBigView* icon =
            UI::GameResUtil::GetBaseResBigView((grid ? grid->gameObject() : nullptr), false);
        if (!icon)
            continue;
        icon->Scale(80);
        icon->isEnabledCollider = true;
        icon->IsShowDragScrollView(true);
        icon->isShowResDrop = true;
        icon->isShowName = true;
        icon->nameSize = 16;
        // The callback reaches the row through a Ref and tests it, so a click does nothing once
        // the Ref no longer yields a row.
        icon->onClickAction1 = [self = Engine::Ref<GhostDiagramTemplate>(this)](UI::GameResBigView* v) {
            if (GhostDiagramTemplate* row = self.get())
                row->ClickBigViewHandler(v);
        };
        icon->GameResData(item);
        bigViewList.emplace_back(icon);
    }
    if (Engine::UIGrid* layout = grid.get())
        layout->Reposition();
    RefreshInfo();
}

// All labels are blanked first, since a set with fewer properties would otherwise leave old text
// behind. With four labels and two properties the last two stay empty; properties beyond the
// number of labels are not shown.
void GhostDiagramTemplate::WriteLines(const Game::PropertyData& add, const Game::PropertyData& percent) {
    for (const auto& line : prepertyLabelList) Text(line, "");
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&add, &percent, nullptr, nullptr, names, values, true, 100000, true);
    for (size_t k = 0; k < prepertyLabelList.size() && k < names.size() && k < values.size(); ++k)
        Text(prepertyLabelList[k], Language::GetLanguageById(WordLine, names[k], values[k]));
}

// Works in two passes: the first sets the look of a row that is not activated, the second
// overrides it for an activated one. Calling it before SetInfo has stored any data does nothing.
void GhostDiagramTemplate::RefreshInfo() {
    if (!m_data)
        return;
    bool allHeld = true;
    for (const auto& ref : bigViewList)
        if (UI::GameResBigView* icon = ref.get()) {
            // An icon turns gray only at a count of zero. The comparison with the required amount
            // is made in CheckItemLimit.
            if (UI::GameResUtil::GetGameResCount(icon->GameResData()) == 0) {
                icon->SetGray();
                allHeld = false;
            } else {
                icon->SetNormal();
            }
        }
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    // State is reset before the lookup, so a diagram the proxy doesn't list counts as not
    // activated at level 0. The level must be settled before CheckLevelLimit runs below, because
    // it picks the restriction set by that level.
    m_isActivate = false;
    m_level = 0;
    if (proxy)
        if (auto it = proxy->DiagramActivationDic().find(m_data->id);
            it != proxy->DiagramActivationDic().end()) {
            m_isActivate = true;
            m_level = it->second;
        }
    m_isCanActivate = !m_isActivate && allHeld && CheckLevelLimit();
    Engine::SceneObject* stars = starView.get() ? starView.get()->gameObject() : nullptr;
    Engine::UISprite* sprite = btnActivationSprite.get();
    // An activated row can't be activated again, so it takes the else branch here and gets its own
    // colours, stars and collider further down.
    if (m_isCanActivate) {
        Show(stars, true);
        if (sprite)
            sprite->color(UI::UIUtil::NormalColor);
        if (Engine::UILabel* l = activation.get())
            l->color(UI::UIUtil::NormalColor);
        Collider(buttonObject.get(), true);
    } else {
        Show(stars, false);
        if (Engine::UILabel* l = activation.get())
            l->color(UI::UIUtil::DarkColor);
        if (sprite)
            sprite->color(UI::UIUtil::GrayColor);
        Collider(buttonObject.get(), false);
    }
    const auto& perAdd = m_data->addPerStarList;
    const auto& perPercent = m_data->percentPerStarList;
    // Before activation the stars stay hidden whichever branch ran above, and the lines show the
    // first entry of the per-star lists, or nothing when those lists are empty.
    if (!m_isActivate) {
        Show(stars, false);
        Show(previewObject, false);
        Text(activation, Language::GetLanguageById(WordActivate));
        Text(maxLevel, "");
        WriteLines(perAdd.empty() ? Game::PropertyData() : perAdd[0],
                   perPercent.empty() ? Game::PropertyData() : perPercent[0]);
        return;
    }
    Show(previewObject, true);
    Text(activation, Language::GetLanguageById(WordUpgrade));
    // The button of an activated row stays clickable even when items are missing and its sprite is
    // gray, so that the click can tell the player what is lacking.
    Collider(buttonObject.get(), true);
    // Level 1 is the activation itself and has no star, so level 4 shows three stars.
    if (Hero::View::StarView* starRow = starView.get())
        starRow->StarNum(m_level == 0 ? 0 : m_level - 1);
    // At the top level the button disappears and the full-level text takes its place.
    Show(buttonObject, m_level < m_data->upgradeTime);
    if (sprite)
        sprite->color(allHeld ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
    if (Engine::UILabel* l = activation.get())
        l->color(UI::UIUtil::NormalColor);
    Show(stars, true);
    Text(maxLevel, m_level == m_data->upgradeTime ? Language::GetLanguageById(WordFull) : std::string());
    // The cumulative lists start with level 1 at entry 0, so level 3 reads entry 2. Level 0 is
    // kept at 0 because subtracting from an unsigned zero would wrap to a huge index.
    const size_t index = m_level == 0 ? 0 : m_level - 1;
    if (m_level <= m_data->upgradeTime) {
        const auto& add = m_data->zhenTuAddPropertyList;
        const auto& percent = m_data->zhenTuPercentPropertyList;
        WriteLines(index < add.size() ? add[index] : Game::PropertyData(),
                   index < percent.size() ? percent[index] : Game::PropertyData());
    } else {
        WriteLines(perAdd.empty() ? Game::PropertyData() : perAdd[0],
                   perPercent.empty() ? Game::PropertyData() : perPercent[0]);
    }
}

// The current level is the index of the set for the next step: at level 2, entry 2 decides about
// the step to level 3. The out parameters may be null, and they are left untouched on the early
// return, so callers should initialise them.
bool GhostDiagramTemplate::CheckLevelLimit(Game::EItemUseRestrict* kind, uint32_t* value,
                                           std::string* text) const {
    if (!m_data || m_level >= m_data->ghostuplimitList.size())
        return true;  // a level without a restriction set has nothing to check
    const Model::RestrictDic& set = m_data->ghostuplimitList[m_level];
    bool isUse = true;
    std::string content;
    Game::EItemUseRestrict restrict = Game::EItemUseRestrict::Null;
    GhostUtil::CheckRestric(&set, isUse, content, restrict, 0, 0);
    if (kind)
        *kind = restrict;
    // The value is looked up under the kind the check reported, and is 0 when the set has no such
    // kind.
    if (value)
        *value = set.contains(restrict) ? set.at(restrict) : 0;
    if (text)
        *text = content;
    return isUse;
}

bool GhostDiagramTemplate::CheckItemLimit() const {
    if (!m_data)
        return false;
    // The counts held now: items gained or spent since the screen was filled count.
    for (const Game::GameResData& item : m_data->itemList)
        if (UI::GameResUtil::GetGameResCount(item) < item.count)
            return false;
    return true;
}

// Tells whether a click can land, not whether an upgrade would succeed: a visible gray button with
// its collider on still counts as enabled.
bool GhostDiagramTemplate::ButtonEnabled() const {
    const Engine::SceneObject* o = buttonObject.get();
    const auto* c = o ? o->GetComponent<Engine::UIBoxCollider>() : nullptr;
    return o && o->activeInHierarchy() && c && c->enabled();
}

// Clicks within half a second of the last accepted one are dropped: after a click at 10.0, one at
// 10.3 is ignored and one at 10.6 passes. The initial -1 lets the first click through, and dropped
// clicks don't extend the wait.
void GhostDiagramTemplate::ClickUpgradeHandler() {
    const double now = Engine::Time::realtimeSinceStartup();
    if (_time >= 0 && now - _time <= _interval)
        return;
    _time = now;
    if (!m_data)
        return;
    Controller::GhostController* c = Controller::GhostController::Instance();
    // Activation relies on the flag from the last RefreshInfo, while an upgrade checks items and
    // restrictions afresh at the click.
    if (!m_isActivate) {
        if (m_isCanActivate && c)
            c->DoUpgradeDiagram(m_data->id);
        return;
    }
    // Items are checked before restrictions, so a player who fails both sees the missing item
    // message.
    if (!CheckItemLimit()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordItemMissing));
        return;
    }
    Game::EItemUseRestrict kind = Game::EItemUseRestrict::Null;
    uint32_t value = 0;
    std::string text;
    if (CheckLevelLimit(&kind, &value, &text)) {
        if (c)
            c->DoUpgradeDiagram(m_data->id);
    } else if (kind == Game::EItemUseRestrict::Level) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLevel, value));
    } else {
        UI::Alert::FlyWordErr(text);
    }
}

void GhostDiagramTemplate::ClickPreviewHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<GhostDiagramStarPreviewView>(GhostDiagramStarPreviewView::PrefabPath))
            view->SetInfo(m_data);
}

void GhostDiagramTemplate::ClickBigViewHandler(UI::GameResBigView* icon) {
    if (!icon)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* info = ui->Open<GhostInfoView>(GhostInfoView::PrefabPath))
            info->SetGhostData(icon->GameResData());
}

}  // namespace Zel::Ghost::View
