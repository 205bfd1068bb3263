/*
 * Fills the table of tips once per object and looks texts up by id; if the file cannot be loaded,
 * the table stays empty.
 */
#include "core/TipsDict.h"

#include "core/Singletons.h"
#include "core/TableFile.h"

std::unique_ptr<TipsDict> TipsDict::m_dict;

TipsDict* TipsDict::getInstance() {
    return singletons::lazily(m_dict);
}

TipsDict::TipsDict() {
    table::forEachInFile("xml/tips.xml", "data",
                         [this](const table::Row& row) { table::addText(texts_, row); });
}

const std::string& TipsDict::getTips(int id) const {
    return table::findText(texts_, id);
}
