#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameBase::ResMgr {

// An insertion-ordered table of bounded size. Adding a new key appends it; adding a present key moves it to
// the end and keeps its stored value; an add that makes the table longer than its size evicts the oldest key.
// Look-ups do not count as use.
template <class K, class V>
class ResDic {
public:
    explicit ResDic(int32_t maxSize) : _maxSize(std::max(1, maxSize)) { _keyList.reserve(_maxSize + 1); }

    // The evicted value, or V{} when nothing was evicted.
    V Add(const K& key, V value) {
        std::optional<K> popKey;
        V popVal{};
        Add(key, std::move(value), popKey, popVal);
        return popVal;
    }

    void Add(const K& key, V value, std::optional<K>& popKey, V& popVal) {
        popKey.reset();
        popVal = V{};
        auto it = std::find(_keyList.begin(), _keyList.end(), key);
        if (it != _keyList.end()) {
            _keyList.erase(it);
            _keyList.push_back(key);
            return;
        }
        _keyList.push_back(key);
        _dic.emplace(key, std::move(value));
        if (static_cast<int32_t>(_keyList.size()) > _maxSize) {
            K oldest = _keyList.front();
            _keyList.erase(_keyList.begin());
            auto found = _dic.find(oldest);
            popVal = std::move(found->second);
            _dic.erase(found);
            popKey = std::move(oldest);
        }
    }

    bool Remove(const K& key) {
        auto it = _dic.find(key);
        if (it == _dic.end())
            return false;
        _dic.erase(it);
        _keyList.erase(std::find(_keyList.begin(), _keyList.end(), key));
        return true;
    }

    bool TryGetValue(const K& key, V& value) const {
        auto it = _dic.find(key);
        if (it == _dic.end())
            return false;
        value = it->second;
        return true;
    }
    bool ContainsKey(const K& key) const { return _dic.count(key) > 0; }
    void Clear() {
        _dic.clear();
        _keyList.clear();
    }
    size_t Count() const { return _keyList.size(); }
    int32_t maxSize() const { return _maxSize; }
    // Keys, oldest first.
    const std::vector<K>& Keys() const { return _keyList; }
    const std::unordered_map<K, V>& Dic() const { return _dic; }

private:
    std::vector<K> _keyList;
    std::unordered_map<K, V> _dic;
    int32_t _maxSize;
};

}  // namespace GameBase::ResMgr
