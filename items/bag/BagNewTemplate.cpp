/*
 * Draws one bag entry and carries its clicks to the tab. SetData takes the entry and the current
 * tab, fills icon and labels, and lays the cell out either as a chip or with a description and a
 * sub-function panel. ClickSwitchButton swaps description and panel, building the panel's buttons
 * at its first opening, and ClickSubFunc finds the tapped function again by its index in the tab's
 * list. The static currentOpenSubFuncItem is shared between cells so that opening one panel closes
 * the other; SetData, ClickSwitchButton and OnDestroy have to keep it true.
 */
#include "items/bag/BagNewTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewData.h"
#include "home/mainui/HomeLinks.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/BagNewSubFuncTemplate.h"
#include "items/bag/BagNewView.h"
#include "items/model/ItemData.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::BagNew::View {

using GameBase::Language::Language;
using Model::BagNewProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
constexpr const char* ButtonEffect = "ui_buttoneff";
constexpr const char* BagViewPath = "ui/bag_new/bag_new_view";
constexpr uint32_t WordEquipLimit = 10100607;
constexpr uint32_t WordGoGet = 17910020;
constexpr uint32_t WordCombine = 17910021;
constexpr uint32_t WordLevelHint = 17910035;
constexpr float ArrowClosed = 180;

void Arrow(const Engine::Ref<Engine::SceneObject>& o, float z) {
    if (o)
        o->localEulerAngles({0, 0, z});
}
void Tap(Engine::UIButton* button, BagNewTemplate* cell, void (BagNewTemplate::*method)()) {
    if (button)
        button->onClick.Add(cell, method);
}
}  // namespace

// Holds the cell whose panel is open, or null. Being static it outlasts the cells, so one that
// closes its panel or goes away must clear it.
thread_local Engine::Ref<BagNewTemplate> BagNewTemplate::currentOpenSubFuncItem;

void BagNewTemplate::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    transItemNode = self->Find("transItemNode");
    goMainDescNode = self->Find("goMainDescNode");
    goSubFuncNode = self->Find("goSubFuncNode");
    goChipNode = self->Find("goChipNode");
    lbItemName = parts.TryGet<Engine::UILabel>("lbItemName");
    lbDescUnderIcon = parts.TryGet<Engine::UILabel>("lbDescUnderIcon");
    lbInUse = parts.TryGet<Engine::UILabel>("lbInUse");
    lbCornerWord = parts.TryGet<Engine::UILabel>("lbCornerWord");
    equipLimit = parts.TryGet<Engine::UILabel>("equipLimit");
    lbItemLevel = parts.TryGet<Engine::UILabel>("goMainDescNode/lbItemLevel");
    lbItemProps = parts.TryGet<Engine::UILabel>("goMainDescNode/lbItemProps");
    lbCount = parts.TryGet<Engine::UILabel>("goChipNode/lbCount");
    btnGoGet = parts.TryGet<Engine::UIButton>("goChipNode/btnGoGet");
    btnCombine = parts.TryGet<Engine::UIButton>("goChipNode/btnCombine");
    lbGoGetBtn = parts.TryGet<Engine::UILabel>("goChipNode/btnGoGet/Label");
    lbCombineBtn = parts.TryGet<Engine::UILabel>("goChipNode/btnCombine/Label");
    transCombineButtonEffect = self->Find("goChipNode/btnCombine/effect");
    btnSwitchSubFunc = parts.TryGet<Engine::UIButton>("btnSwitchSubFunc");
    switchButtonSpriteTrans = self->Find("btnSwitchSubFunc/arrow");
    subFunctionsParent = parts.TryGet<Engine::UIGrid>("goSubFuncNode/grid");
    templateFuncButton = self->Find("goSubFuncNode/templateFuncButton");
    speicialButtonNode = self->Find("goSubFuncNode/speicialButtonNode");
    goReminder = self->Find("goReminder");
    spBg = self->GetComponent<Engine::UISprite>();
    Tap(self->GetComponent<Engine::UIButton>(), this, &BagNewTemplate::ClickBg);
    Tap(btnSwitchSubFunc.get(), this, &BagNewTemplate::ClickSwitchButton);
    Tap(btnGoGet.get(), this, &BagNewTemplate::ClickGoGet);
    Tap(btnCombine.get(), this, &BagNewTemplate::ClickCombine);
    // The template stays hidden; BuildSubFunctions copies it and switches the copies on.
    if (templateFuncButton)
        templateFuncButton->SetActive(false);
    Arrow(switchButtonSpriteTrans, ArrowClosed);
}

void BagNewTemplate::OnDestroy() {
    // Clears the mark just when it is this cell's, so another cell's open panel stays known.
    if (currentOpenSubFuncItem.get() == this)
        currentOpenSubFuncItem = nullptr;
}

// The tab passed in is ignored: the cell takes the current one from BagNewProxy, and without it or
// an entry stops before filling icon and labels.
void BagNewTemplate::SetData(Model::ITabInfo*, const Model::Entry& entry) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && transCombineButtonEffect) {
        ui->AddEffect(transCombineButtonEffect.get(), ButtonEffect, ui->Get(BagViewPath), true);
        transCombineButtonEffect->SetActive(true);
    }
    BagNewProxy* bag = BagNewProxy::Instance();
    _tabInfo = bag ? bag->CurrentTabInfo() : nullptr;
    _objInfo = entry;
    if (!_objInfo || !_tabInfo)
        return;
    Show(goReminder, _objInfo->ShowReminderInBagTab());
    // The icon's flags and click action are set up once; later calls give the same icon new data.
    // Without transItemNode it hangs on the cell itself.
    if (!_hasInited) {
        _hasInited = true;
        Engine::SceneObject* root = transItemNode ? transItemNode.get() : gameObject();
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root, true)) {
            resView = icon;
            icon->isEnabledCollider = true;
            // The cell's own labels carry the name and the count; the icon shows quality, picture and stars.
            icon->isShowName = false;
            icon->isShowCount = false;
            icon->Scale(100);
            icon->onClickAction1 = [this](UI::GameResBigView*) { ClickIcon(); };
        }
    }
    const Game::GameResData res = _objInfo->GetIconResData();
    if (resView) {
        resView->GameResData(res);
        resView->SetEQuality(static_cast<uint32_t>(_objInfo->GetItemQuality()));
    }
    // Starts at 0, which other resource kinds keep, as do equipment and items without a table row.
    m_iconStars = 0;
    if (res.eGameResType == Game::EGameResType::EQUIP) {
        if (auto row = Hero::Model::EquipNewData::GetEquipNewData(res.subId))
            m_iconStars = row->EquipLV;
    } else if (res.eGameResType == Game::EGameResType::HERO) {
        const auto q = static_cast<uint32_t>(_objInfo->GetItemQuality());
        // A hero shows one star fewer than its quality number: 5 gives 4. Quality 0 stays at 0,
        // where the unsigned subtraction would wrap.
        m_iconStars = q > 0 ? q - 1 : 0;
    } else if (res.eGameResType == Game::EGameResType::ITEM) {
        if (auto row = Item::Model::ItemData::GetItemData(res.subId))
            m_iconStars = row->StarLv;
    }
    if (resView)
        resView->EquipNewAwakeLevel(m_iconStars);
    if (equipLimit) {
        auto row = Hero::Model::EquipNewData::GetEquipNewData(res.subId);
        // A limit of 0 counts as none and hides the label, the same as a missing row.
        const bool limited = row && row->EquipLimit != 0;
        equipLimit->gameObject()->SetActive(limited);
        if (limited)
            equipLimit->text(Language::GetLanguageById(WordEquipLimit, row->EquipLimit));
    }
    Label(lbDescUnderIcon, _objInfo->GetItemDesc());
    Label(lbItemName, _objInfo->GetItemName());
    Label(lbInUse, _objInfo->GetStatDetail());
    Label(lbCornerWord, _objInfo->GetStat());
    // Style 2 is the chip layout: no switch button, and a count with either the go-get or the
    // combine button.
    if (_tabInfo->UIStyle() == 2) {
        Show(goChipNode, true);
        Show(goMainDescNode, false);
        Show(btnSwitchSubFunc, false);
        const bool combine = _objInfo->CanCombine();
        Show(btnGoGet, !combine);
        Show(btnCombine, combine);
        Label(lbGoGetBtn, Language::GetLanguageById(WordGoGet));
        Label(lbCombineBtn, Language::GetLanguageById(WordCombine));
        Label(lbCount, _objInfo->GetProps());
        if (transItemNode)
            transItemNode->localPosition(iconNodeForUI2);
        // A chip greys out when its count is 0 and _showNoHaveHeroChip is off; with the flag on,
        // or a count of 1, it looks normal.
        const bool normal = BagNewView::_showNoHaveHeroChip || _objInfo->GetItemCount() != 0;
        if (normal) {
            // The normal colours are written back here, since the same cell may have been greyed
            // by an earlier entry.
            if (spBg)
                spBg->color(UI::UIUtil::NormalColor);
            if (lbCount)
                lbCount->color(UI::UIUtil::NormalColor);
            if (lbItemName)
                lbItemName->color(UI::UIUtil::NormalColor);
            if (resView)
                resView->SetNormal();
        } else {
            Label(lbInUse, "");
            if (spBg)
                spBg->color(UI::UIUtil::GrayColor);
            if (lbCount)
                lbCount->color(UI::UIUtil::DarkColor);
            if (lbItemName)
                lbItemName->color(UI::UIUtil::DarkColor);
            if (resView)
                resView->SetGray();
        }
    } else {
        Show(goChipNode, false);
        Show(goMainDescNode, true);
        Show(btnSwitchSubFunc, true);
        Label(lbItemProps, _objInfo->GetProps());
        Label(lbItemLevel, _objInfo->GetSubLevel());
        if (transItemNode)
            transItemNode->localPosition(iconNodeForUI1);
    }
    // A cell redrawn while its panel is open would keep that panel on show over the new entry, so
    // it is closed and the mark cleared. The layout above has already set the description node.
    if (currentOpenSubFuncItem.get() == this) {
        Show(goSubFuncNode, false);
        Arrow(switchButtonSpriteTrans, ArrowClosed);
        currentOpenSubFuncItem = nullptr;
    }
}

// Copies entry and tab alone, without drawing, so clicks on this cell act on the same entry as the
// other's.
void BagNewTemplate::CloneTutorialObject(const BagNewTemplate& other) {
    _objInfo = other._objInfo;
    _tabInfo = other._tabInfo;
}

void BagNewTemplate::ClickIcon() {
    if (!_tabInfo || !_objInfo || MainUI::HomeLinks::CurrentFunctionOpenName() == GuideBlockingName)
        return;
    // The tab handles the tap itself; a result of 1 asks the cell to switch its panel as well.
    if (_tabInfo->IconActionInNewBag(_objInfo) == 1)
        ClickSwitchButton();
}

void BagNewTemplate::ClickBg() {
    if (!_tabInfo || !_objInfo || MainUI::HomeLinks::CurrentFunctionOpenName() == GuideBlockingName)
        return;
    // Works as for the icon, but through the tab's background action, so a tab can answer the two
    // taps differently.
    if (_tabInfo->BgActionInNewBag(_objInfo) == 1)
        ClickSwitchButton();
}

void BagNewTemplate::ClickSwitchButton() {
    // The panel counts as open while the description node is hidden, so the two nodes must be
    // switched together.
    const bool open = goMainDescNode && !goMainDescNode->activeSelf();
    if (open) {
        if (currentOpenSubFuncItem.get() == this)
            currentOpenSubFuncItem = nullptr;
        Show(goMainDescNode, true);
        Show(goSubFuncNode, false);
        Arrow(switchButtonSpriteTrans, ArrowClosed);
        return;
    }
    // The other cell's description is hidden, so this call takes its closing branch and clears the
    // shared mark before this cell claims it.
    if (BagNewTemplate* other = currentOpenSubFuncItem.get(); other && other != this)
        other->ClickSwitchButton();
    currentOpenSubFuncItem = this;
    Show(goMainDescNode, false);
    if (!_initedSubFunctions)
        BuildSubFunctions();
    Show(goSubFuncNode, true);
    Arrow(switchButtonSpriteTrans, 0);
}

void BagNewTemplate::BuildSubFunctions() {
    _initedSubFunctions = true;
    if (!_tabInfo || !_objInfo || !templateFuncButton || !subFunctionsParent)
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Without the game model the level counts as 0, so a function that needs a higher level gets a
    // hint.
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    Engine::SceneObject* special = nullptr;
    const auto& functions = _tabInfo->FunctionList();
    // The index is the row's place in the full list, skipped rows included, since ClickSubFunc
    // looks it up there: if row 0 is hidden, the first button carries 1.
    for (size_t i = 0; i < functions.size(); ++i) {
        const auto& row = functions[i];
        if (!row || !row->isShow ||
            !BagNewProxy::ShouldShowSubFuncButton(static_cast<Game::FunctionType>(row->functionId),
                                                  *_objInfo))
            continue;
        Engine::SceneObject* button =
            Engine::SceneObject::Instantiate(templateFuncButton.get(), subFunctionsParent->gameObject());
        button->SetActive(true);
        // At level 12 a function needing 15 gets a hint and looks locked; at 15 the hint is empty
        // and it looks open.
        const std::string hint = level < row->playerLevel
                                     ? Language::GetLanguageById(WordLevelHint, row->playerLevel)
                                     : std::string();
        if (auto* part = button->GetComponent<BagNewSubFuncTemplate>())
            part->SetData(static_cast<int>(i), Language::GetLanguageById(row->newBagFuncWordsId), hint);
        if (auto* tap = button->GetComponent<Engine::UIButton>()) {
            const int index = static_cast<int>(i);
            tap->onClick.Add(this, [this, index] { ClickSubFunc(index); });
        }
        if (row->functionId == static_cast<uint32_t>(Game::FunctionType::Treasure))
            special = button;
    }
    subFunctionsParent->Reposition();
    // The Treasure button leaves the grid for a node of its own and gets the special look.
    if (special && speicialButtonNode) {
        special->SetParent(speicialButtonNode.get(), false);
        // The grid has just placed the button, so its offset is set to zero under the new parent.
        special->localPosition({0, 0, 0});
        if (auto* part = special->GetComponent<BagNewSubFuncTemplate>())
            part->AsSpeicialButton();
    }
}

void BagNewTemplate::ClickSubFunc(int index) {
    if (!_tabInfo || !_objInfo || index < 0)
        return;
    const auto& functions = _tabInfo->FunctionList();
    // The list is fetched anew at the tap, so the index from building time is checked against its
    // present size.
    if (static_cast<size_t>(index) >= functions.size() || !functions[index])
        return;
    const auto type = static_cast<Game::FunctionType>(functions[index]->functionId);
    // A greyed button still takes taps; the entry decides here whether the window may open.
    if (!_objInfo->CanOpenSubFunc(type, true))
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(type, _objInfo->GetItemIdentity());
}

void BagNewTemplate::ClickGoGet() {
    if (_tabInfo && _objInfo)
        _tabInfo->ActionGoGet(_objInfo);
}

void BagNewTemplate::ClickCombine() {
    // The cell just passes the entry on; it changes no count and redraws nothing here.
    if (_tabInfo && _objInfo)
        _tabInfo->ActionCombine(_objInfo);
}

}  // namespace Zel::BagNew::View
