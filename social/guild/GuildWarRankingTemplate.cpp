/*
 * Fills one row of the war ranking from a ClientRank. SetData binds the row's parts if Awake has
 * not done so yet, then writes names, emblem and score, and chooses between a medal with its
 * effect for ranks 1 to 3 and a plain number from rank 4 on.
 */
#include "social/guild/GuildWarRankingTemplate.h"

#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
constexpr size_t kMedals = 3;
}  // namespace

void GuildWarRankingTemplate::Awake() {
    Bind();
}

void GuildWarRankingTemplate::Bind() {
    if (m_bound)
        return;
    // Set whatever the lookups below find, so a missing part is not searched for again.
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    effectList.clear();
    // Counts from 1 because the children are named effect1 to effect3; effect1 lands at index 0.
    for (size_t i = 1; i <= kMedals; ++i)
        effectList.emplace_back(self->FindChild("effect" + std::to_string(i)));
    m_photoSprite = U::Get<Engine::UISprite>(self, "m_photoSprite");
    m_rankSprite = U::Get<Engine::UISprite>(self, "m_rankSprite");
    m_nameLabel = U::Get<Engine::UILabel>(self, "m_nameLabel");
    m_guildLeaderLabel = U::Get<Engine::UILabel>(self, "m_guildLeaderLabel");
    m_rankLabel = U::Get<Engine::UILabel>(self, "m_rankLabel");
    m_contentLabel = U::Get<Engine::UILabel>(self, "m_contentLabel");
}

void GuildWarRankingTemplate::SetData(const Protocol::ClientRank& entry) {
    Bind();
    U::Text(m_nameLabel.get(), PlainText(entry.playerguild()));
    U::Word(m_guildLeaderLabel.get(), 10161020, PlainText(entry.playername()));
    const uint32_t rank = entry.rank();
    U::Show(m_rankSprite ? m_rankSprite->gameObject() : nullptr, rank < 4);
    U::Show(m_rankLabel ? m_rankLabel->gameObject() : nullptr, rank > 3);
    U::Sprite(m_photoSprite.get(), "guild_icon", std::to_string(entry.photo()));
    // A row may be filled again with another rank, so every effect goes off before the right one
    // goes on.
    for (const auto& effect : effectList) U::Show(effect.get(), false);
    // Rank 2 takes the picture paihangbang_no2_icon and effectList[1]; rank 4 takes neither and
    // writes its number into the label shown above.
    if (rank >= 1 && rank <= kMedals) {
        if (Engine::UISprite* medal = m_rankSprite.get())
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        if (rank <= effectList.size())
            U::Show(effectList[rank - 1].get(), true);
    } else {
        U::Word(m_rankLabel.get(), 14200050, rank);
    }
    if (Engine::UILabel* score = m_contentLabel.get()) {
        score->text(GameBase::Language::Language::GetLanguageById(14440022, std::to_string(entry.value())));
        score->fontSize(32);
    }
}

}  // namespace Zel::Guild::View
