#pragma once
#include "elements/field_visitor.h"
#include "project/main_view.h"
#include "project/project.h"

namespace kelvo {

// The stored fields of the project's settings and of a screen, by their code names.
void VisitPanelFields(FieldVisitor& v, PanelSettings& panel);
void VisitPanelFields(ConstFieldVisitor& v, const PanelSettings& panel);
// protocolSubCode is left out: the protocol profile sets it.
void VisitCommFields(FieldVisitor& v, CommSettings& comm);
void VisitCommFields(ConstFieldVisitor& v, const CommSettings& comm);
void VisitScreenFields(FieldVisitor& v, CMainView& screen);
void VisitScreenFields(ConstFieldVisitor& v, const CMainView& screen);

}  // namespace kelvo
