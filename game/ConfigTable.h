#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/log/MDebug.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"

namespace Zel::Game {

// The lazily filled, registered cache of one config table keyed by a column: read on first use through
// CSVTable::LoadText, kept in table order until the registry clears it. A missing or refused table gives an
// empty cache (logged once per fill), so that lookups answer "no row" instead of failing.
// Row provides `static const CSVBindings<Row>& Bindings()`.
template <class Row, class Key>
class ConfigTable {
public:
    using Map = tsl::ordered_map<Key, std::shared_ptr<const Row>>;

    // How long a fill is kept: until the registry clears every cache (each game start reads the tables
    // anew), or for the whole process.
    enum class ELifetime { UntilCleared, Process };

    ConfigTable(std::string path, std::string keyColumn, ELifetime lifetime = ELifetime::UntilCleared)
        : m_path(std::move(path)), m_keyColumn(std::move(keyColumn)), m_lifetime(lifetime) {}
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    const Map& All() {
        if (!m_rows)
            Fill();
        return *m_rows;
    }
    std::shared_ptr<const Row> Get(const Key& key) {
        const Map& rows = All();
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second;
    }
    void Clear() { m_rows.reset(); }
    bool Loaded() const { return m_rows.has_value(); }
    const std::string& Path() const { return m_path; }

private:
    void Fill() {
        if (m_lifetime == ELifetime::UntilCleared)
            ConfigCacheRegistry::Register(this, m_path, [this] { Clear(); });
        m_rows.emplace();
        std::optional<std::string> text = CSVTable::LoadText(m_path);
        if (!text) {
            GameBase::MDebug::LogWarning("config table " + m_path + " not found");
            return;
        }
        CSVTable table;
        if (!table.Load(m_path, *text))
            return;
        if (auto rows = table.BindByKey<Key, Row>(Row::Bindings(), m_keyColumn))
            m_rows = std::move(*rows);
    }

    std::string m_path;
    std::string m_keyColumn;
    ELifetime m_lifetime;
    std::optional<Map> m_rows;
};

// The same for a table read as a list in file order.
template <class Row>
class ConfigList {
public:
    using List = std::vector<std::shared_ptr<const Row>>;

    explicit ConfigList(std::string path) : m_path(std::move(path)) {}
    ConfigList(const ConfigList&) = delete;
    ConfigList& operator=(const ConfigList&) = delete;

    const List& All() {
        if (!m_rows)
            Fill();
        return *m_rows;
    }
    void Clear() { m_rows.reset(); }

private:
    void Fill() {
        ConfigCacheRegistry::Register(this, m_path, [this] { Clear(); });
        m_rows.emplace();
        std::optional<std::string> text = CSVTable::LoadText(m_path);
        if (!text) {
            GameBase::MDebug::LogWarning("config table " + m_path + " not found");
            return;
        }
        CSVTable table;
        if (!table.Load(m_path, *text))
            return;
        if (auto rows = table.Bind<Row>(Row::Bindings()))
            m_rows = std::move(*rows);
    }

    std::string m_path;
    std::optional<List> m_rows;
};

}  // namespace Zel::Game
