#include "Cls_Calc.h"

#include <atomic>

namespace {
std::atomic<long> g_live{0};
}

Cls_Calc::Cls_Calc() { ++g_live; }
Cls_Calc::~Cls_Calc() { --g_live; }

long Cls_Calc::liveObjects() { return g_live.load(); }

void Cls_Calc::put_TipoCalculo(std::int32_t value) { TipoCalculo_ = static_cast<std::int16_t>(value); }
