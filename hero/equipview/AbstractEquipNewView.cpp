/*
 * Finds the optional shared parts of an equipment growth panel and fills its description,
 * background, item icons, attribute labels and name. OpenUI and LoadGameResBigView bind the parts
 * themselves, so they also work before Awake has run. The icons take their piece from the virtual
 * Equip(), which therefore has to be set before they are loaded.
 */
#include "hero/equipview/AbstractEquipNewView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/PropertyData.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewInfo.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;

void AbstractEquipNewView::BindBase() {
    Engine::SceneObject* self = gameObject();
    auto find = [self](const char* name) { return self->FindDeep(name); };
    // Only parts that are still empty are looked up, so repeated calls are cheap and keep what was
    // already bound.
    if (!equipNewDesc)
        if (Engine::SceneObject* o = find("equipNewDesc"))
            equipNewDesc = o->GetComponent<Engine::UILabel>();
    if (!bgTexture)
        if (Engine::SceneObject* o = find("bgTexture"))
            bgTexture = o->GetComponent<Engine::UITexture>();
    if (!equipIconRoot)
        equipIconRoot = find("equipIconRoot");
    if (!nextEquipIconRoot)
        nextEquipIconRoot = find("nextEquipIconRoot");
}

void AbstractEquipNewView::OpenUI(Piece piece, HeroPtr) {
    BindBase();
    if (Engine::UILabel* desc = equipNewDesc.get())
        desc->text(piece && piece->data ? Language::GetLanguageById(piece->data->equipDes) : std::string());
    if (Engine::UITexture* bg = bgTexture.get())
        bg->mainTexture(BG_TEXTURE);
}

void AbstractEquipNewView::LoadGameResBigView(int32_t awakeAddLevel, bool isSwitch) {
    const Piece piece = Equip();
    if (!piece || (awakeAddLevel != 0 && awakeAddLevel != 1))
        return;
    BindBase();
    // A reference to the member, so that the icon made below is stored in the panel and reused by
    // the next call for the same level.
    Engine::Ref<UI::GameResBigView>& icon = awakeAddLevel == 0 ? resBigView : resNextBigView;
    Engine::SceneObject* root = (awakeAddLevel == 0 ? equipIconRoot : nextEquipIconRoot).get();
    if (!root)
        return;
    // The root is emptied only when a new icon is made. If none can be made, the member stays
    // empty and the next call tries again.
    if (!icon) {
        UI::TransformUtil::ClearChildren(root, true);
        UI::GameResBigView* made = UI::GameResUtil::GetGameResBigView(root);
        if (!made)
            return;
        Engine::SceneObject* o = made->gameObject();
        o->localPosition({0, 0, 0});
        o->localRotation(Engine::Quaternion::identity());
        o->localScale({1, 1, 1});
        made->equipNewRes.isSwitch = true;
        icon = made;
    }
    icon->IsShowDetail = isSwitch;
    Game::RecycleResData res(Game::EGameResType::EQUIP, piece->TemplateId(), 1);
    res.guid = awakeAddLevel == 0 ? piece->guid : 0;
    icon->SetRecycleResData(res);
    icon->Equip(awakeAddLevel == 0 ? piece : nullptr);
    // The next-star icon has no piece of its own, so its stars come from this line alone: a piece
    // at awake level 2 shows 2 on the current icon and 3 on the next one.
    icon->EquipNewAwakeLevel(piece->awakeLevel + static_cast<uint32_t>(awakeAddLevel));
}

size_t AbstractEquipNewView::FillProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                                            uint32_t word, const Game::PropertyData* add,
                                            const Game::PropertyData* percent,
                                            const Game::PropertyData* growAdd,
                                            const Game::PropertyData* growPercent, bool showBaseHP) {
    for (const auto& l : labels)
        if (Engine::UILabel* label = l.get())
            label->text("");
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(add, percent, growAdd, growPercent, names, values, true, WanLimit,
                                 showBaseHP);
    size_t filled = 0;
    // Label i belongs to attribute i. A null label drops its attribute rather than passing it on
    // to the next label, and is not counted.
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size(); ++i) {
        if (Engine::UILabel* label = labels[i].get()) {
            label->text(Language::GetLanguageById(word, names[i], values[i]));
            ++filled;
        }
    }
    return filled;
}

void AbstractEquipNewView::SetName(Engine::UILabel* label, const Hero::Model::EquipNewInfo& piece) {
    if (!label)
        return;
    // Without a row the name is empty and only the level remains: at level 5 the label reads "
    // +5".
    const std::string name = piece.data ? Language::GetLanguageById(piece.data->equipName) : std::string();
    label->text(name + " +" + std::to_string(piece.equipStrengthenLevel));
    label->color(UI::GameUtil::GetColorByQuality(piece.Quality()));
}

}  // namespace Zel::EquipNew::View
