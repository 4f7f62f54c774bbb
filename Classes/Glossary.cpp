#include "Glossary.hpp"

#include "ServiceInstance.hpp"
#include "Stage.hpp"
#include "engine/core/AssetFiles.hpp"

#include <new>
#include <optional>
#include <utility>

Glossary* Glossary::getInstance() {
    return ServiceInstance<Glossary>::get("MEANINGS", [] { return new (std::nothrow) Glossary(); });
}

Glossary::Glossary(FilesSource files, std::string fileName)
    : m_files(std::move(files)), m_fileName(std::move(fileName)) {}

Glossary::FilesSource Glossary::defaultFiles() {
    return [] { return Stage::assetFiles(); };
}

bool Glossary::load() {
    if (m_loaded) {
        return true;
    }
    const engine::AssetFiles* files = m_files ? m_files() : nullptr;
    // Not there yet is not an empty glossary: the browser's copy comes after the first frame.
    if (files == nullptr || !files->isFileExist(m_fileName)) {
        return false;
    }
    m_meanings = WordMeanings::fromAssets(*files, m_fileName);
    m_loaded = true;
    return true;
}

bool Glossary::isLoaded() const {
    return m_loaded;
}

Glossary::Lookup Glossary::lookUp(std::string_view category, std::string_view entry) {
    if (!load()) {
        return {Status::NotArrived, {}};
    }
    std::optional<std::string> meaning = m_meanings.meaningOf(category, entry);
    if (!meaning) {
        return {Status::NoMeaning, {}};
    }
    return {Status::Found, std::move(*meaning)};
}
