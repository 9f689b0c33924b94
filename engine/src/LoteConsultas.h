// The queries of one calculation as one batch of the cable database, so that
// the calculation reads one state of the file (CableDatabase::beginBatch).
#pragma once

#include "CableDatabase.h"

class LoteConsultas {
public:
    explicit LoteConsultas(CableDatabase& db) : db_(db) { db_.beginBatch(); }
    ~LoteConsultas() { db_.endBatch(); }
    LoteConsultas(const LoteConsultas&) = delete;
    LoteConsultas& operator=(const LoteConsultas&) = delete;

private:
    CableDatabase& db_;
};
