/*
 * Fills the panel that describes one god weapon. SetInfo is the way in: it resolves the child
 * widgets through Bind on first use, creates the big icon once, then writes the texts from the
 * weapon it is given. What the lower half shows depends on GetNextLevelData: with a next row it
 * shows costs and coming attributes, without one the maximum-level hint. The panel keeps no
 * reference to the weapon, so a later level change appears only after another SetInfo.
 */
#include "heroscreens/godweapon/GodWeaponItemDetailSubView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "heroscreens/godweapon/GodWeaponInfo.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::GodWeapon::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
}  // namespace

// Looks the widgets up by child name once; m_bound turns later calls into no-ops, so SetInfo can
// call it each time.
void GodWeaponItemDetailSubView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    spIcon = gameObject()->Find("spIcon");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbCurrentProp = parts.TryGet<Engine::UILabel>("lbCurrentProp");
    lbNextProp = parts.TryGet<Engine::UILabel>("lbNextProp");
    lbPrice = parts.TryGet<Engine::UILabel>("lbPrice");
    lbCount = parts.TryGet<Engine::UILabel>("lbCount");
    lbDesc = parts.TryGet<Engine::UILabel>("lbDesc");
    lbLevelUpWord = parts.TryGet<Engine::UILabel>("lbLevelUpWord");
    lbReachedMaxHint = parts.TryGet<Engine::UILabel>("lbReachedMaxHint");
    spPriceIcon = parts.TryGet<Engine::UISprite>("spPriceIcon");
}

// A null weapon leaves the previous contents in place.
void GodWeaponItemDetailSubView::SetInfo(const std::shared_ptr<Model::GodWeaponInfo>& info) {
    if (!info)
        return;
    Bind();
    Label(lbReachedMaxHint, Language::GetLanguageById(WordReachedMax));
    Label(lbLevelUpWord, Language::GetLanguageById(WordLevelUp));
    // The icon view is built under spIcon on the first call and reused afterwards; if none could
    // be made, the next call tries again.
    if (!bigView && spIcon)
        bigView = UI::GameResUtil::GetBaseResBigView(spIcon.get(), true);
    if (UI::GameResBigView* view = bigView.get()) {
        view->Scale(ICON_SCALE);
        view->SetResInfo(info->Quality(), info->AtlasName(), info->IconName());
    }
    if (lbName) {
        lbName->text(info->ItemName());
        lbName->color(UI::GameUtil::GetColorByQuality(static_cast<uint32_t>(info->Quality())));
    }
    Label(lbLevel, Language::GetLanguageById(WordLevel, static_cast<uint32_t>(info->Level())));
    // Level 0 has no current attributes to describe, so the base description stands in, or an
    // empty text when the row has none.
    if (info->Level() > 0)
        Label(lbCurrentProp,
              Language::GetLanguageById(WordCurrent, UI::UIUtil::GetPropertyDataDescribe(
                                                         &info->PropBaseValue(), &info->PropBasePercent())));
    else
        Label(lbCurrentProp, info->BasePropDesc().value_or(""));

    // A null row means the last level is reached. Both branches set the same widgets, because the
    // panel is reused and would otherwise keep the texts and visibility of the weapon shown
    // before.
    Model::GodWeaponData::Row next = info->GetNextLevelData();
    if (next) {
        Show(lbReachedMaxHint, false);
        Show(lbLevelUpWord, true);
        // The costs shown are those held on the weapon, as the list item shows the next row's.
        if (const auto& item = info->PromoteItemCost())
            Label(lbCount, Language::GetLanguageById(WordItemCost, UI::GameResUtil::GetGameResName(*item),
                                                     UI::GameResUtil::GetGameResCount(*item), item->count));
        else
            Label(lbCount, "");
        if (const auto& base = info->PromoteBaseCost()) {
            Show(spPriceIcon, true);
            if (Engine::UISprite* icon = spPriceIcon.get()) {
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(*base, false)))
                        icon->atlas(atlas);
                icon->spriteName(UI::GameResUtil::GetGameResIcon(*base, false));
            }
            Label(lbPrice, std::to_string(base->count));
        } else {
            // Without a base cost the level-up caption, switched on above, is hidden again
            // together with the price icon.
            Show(lbLevelUpWord, false);
            Show(spPriceIcon, false);
            Label(lbPrice, "");
        }
        // These are the attributes of the next row itself, not the difference to the current
        // level.
        Label(lbNextProp, Language::GetLanguageById(WordNext, UI::UIUtil::GetPropertyDataDescribe(
                                                                  &next->pdBaseValue, &next->pdBasePercent)));
    } else {
        Label(lbCount, "");
        Label(lbPrice, "");
        Label(lbNextProp, "");
        Show(spPriceIcon, false);
        Show(lbLevelUpWord, false);
        Show(lbReachedMaxHint, true);
    }
    Label(lbDesc, info->ItemDesc());
}

}  // namespace Zel::GodWeapon::View
