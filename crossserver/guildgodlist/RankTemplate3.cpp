/*
 * Fills one guild's row in a ranking. Awake looks the parts up by object name and SetCGRankData
 * writes a record into them, so Awake must have run first.
 */
#include "crossserver/guildgodlist/RankTemplate3.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "protocol/proto/cross_guild.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
namespace Parts = GodList::View::Parts;

void RankTemplate3::Awake() {
    Engine::SceneObject* o = gameObject();
    m_nameLabel = o->Find("name");
    m_rankLabel = o->Find("rank");
    m_contentLabel = o->Find("content");
    guildFlagLabel = o->Find("flagName");
    m_rankSprite = o->Find("medal");
    guildIcon = o->Find("flag");
    // The array counts from 0 and the objects from 1: index 0 holds "effect1", index 2 "effect3".
    for (size_t i = 0; i < effectList.size(); ++i) effectList[i] = o->Find("effect" + std::to_string(i + 1));
}

void RankTemplate3::SetCGRankData(const Protocol::CGGodRank& g) {
    Parts::Text(m_nameLabel, g.guild_name());
    // Medal and number exclude each other: place 3 shows the medal, place 4 the number.
    Parts::Show(m_rankSprite, g.rank() < 4);
    Parts::Show(m_rankLabel, g.rank() > 3);
    // All effects are hidden first, so a row used again does not keep the effect of its former
    // place.
    for (const auto& effect : effectList) Parts::Show(effect, false);
    if (g.rank() >= 1 && g.rank() <= 3) {
        Parts::Sprite(m_rankSprite, "paihangbang_no" + std::to_string(g.rank()) + "_icon");
        // Place 2 lights effectList[1]; the range check above keeps the index inside the array.
        Parts::Show(effectList[g.rank() - 1], true);
    } else {
        Parts::Text(m_rankLabel, Language::GetLanguageById(14200050, g.rank()));
    }
    Parts::Text(m_contentLabel, Language::GetLanguageById(19383059) + UI::UIUtil::ParseResCount(g.value()));
    if (auto* label = m_contentLabel ? m_contentLabel->GetComponent<Engine::UILabel>() : nullptr)
        label->fontSize(32);
    if (auto* flag = guildIcon ? guildIcon->GetComponent<Engine::UISprite>() : nullptr) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            flag->atlas(ui->GetAtlas("main"));
        // A photo of 5 selects "flag_serverguild_5".
        flag->spriteName("flag_serverguild_" + std::to_string(g.photo()));
    }
    Parts::Text(guildFlagLabel, g.title());
}

}  // namespace Zel::ServerGuildGodList::View
