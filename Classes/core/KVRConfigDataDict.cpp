#include "core/KVRConfigDataDict.h"

#include "core/CommonFunc.h"
#include "core/Singletons.h"
#include "core/TableFile.h"

std::unique_ptr<KVRConfigDataDict> KVRConfigDataDict::m_dict;

KVRConfigDataDict* KVRConfigDataDict::getInstance() {
    return singletons::lazily(m_dict);
}

KVRConfigDataDict::KVRConfigDataDict() {
    const auto root = CommonFunc::loadInnerDictFile("res/kvrConfigData.xml");
    table::forEachChild(root.get(), "data", [this](const table::Row& row) { table::addText(values_, row); });
}

const std::string& KVRConfigDataDict::getStringData(int id) const {
    return table::findText(values_, id);
}

int KVRConfigDataDict::getIntData(int id) const {
    return CommonFunc::toInt(getStringData(id));
}
