/*
 * Loads the whole id-to-text table once, in the constructor, and answers every lookup from memory.
 * The values stay text, and getIntData converts its text anew at each call.
 */
#include "core/KVRConfigDataDict.h"

#include "core/CommonFunc.h"
#include "core/Singletons.h"
#include "core/TableFile.h"
#include "engine/base/Log.h"

std::unique_ptr<KVRConfigDataDict> KVRConfigDataDict::m_dict;

KVRConfigDataDict* KVRConfigDataDict::getInstance() {
    return singletons::lazily(m_dict);
}

KVRConfigDataDict::KVRConfigDataDict() {
    constexpr const char* kFile = "res/kvrConfigData.xml";
    const auto root = CommonFunc::loadInnerDictFile(kFile);
    // The log entry does not stop the construction: the null root is still handed on below.
    if (!root) engine::logError("%s is missing or malformed", kFile);
    table::forEachChild(root.get(), kFile, "data",
                        [this](const table::Row& row) { table::addText(values_, row); });
}

const std::string& KVRConfigDataDict::getStringData(int id) const {
    return table::findText(values_, id);
}

int KVRConfigDataDict::getIntData(int id) const {
    return CommonFunc::toInt(getStringData(id));
}
