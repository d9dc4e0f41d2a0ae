#pragma once

#include <array>
#include <string>

#include "session/ControlModels.h"

namespace session {

// The controls of the main window that the session reads and writes, under the names the
// operators' documentation uses. Initial values are those the window starts with.
struct MainPanel {
  text::Phrase caption;

  // Controller address, adapter list, counters and status lines.
  EditModel IP_InPut;
  ComboModel Sel_IP;
  LabelModel Label2{text::Phrase::Verbatim("0000")};
  // The status line starts in the colour a server-mode reply gives it; only node mode
  // turns it red.
  LabelModel Label1{{}, Colour::DesktopBackground};
  LabelModel ShowSN;
  EditModel edit_Show_SN;

  // Names and port addresses.
  EditModel Edit_LongName;
  EditModel Edit_ShortName;
  LabelModel LongName_cnt{text::Phrase::Verbatim("0")};
  LabelModel ShortName_cnt{text::Phrase::Verbatim("0")};
  ComboModel ComboBox_In_Port1, ComboBox_In_Port2, ComboBox_In_Port3, ComboBox_In_Port4;
  ComboModel ComboBox_Out_Port1, ComboBox_Out_Port2, ComboBox_Out_Port3, ComboBox_Out_Port4;
  ComboModel ComboBox_NetAddress;
  ComboModel ComboBox_SubNetAddress;
  EditModel Edit_Refresh_Rate{"--"};

  // Work mode, pixel chip, SPI port order, DMX timing.
  ComboModel ComboBox_WorkStyle;
  ComboModel SEL_SPI_IC;
  ComboModel ComboBox_Refresh;
  ComboModel ComboBox_DAT1;
  ComboModel ComboBox_CLK1;
  ToggleModel SetBreakFromButton;
  ShownModel BreakTimGroupBox;
  ComboModel BreakTimeComboBox;
  ComboModel BreakDelayComboBox;
  ComboModel DMX_Refresh_ComboBox;

  // DHCP and web page.
  CheckModel CheckBox_DHCP;
  CheckModel CheckBox_WEB{false, false};

  // Controller IP programming.
  EditModel IP_0{"192"}, IP_1{"168"}, IP_2{"1"}, IP_3{"100"};
  EditModel MASK_0{"255"}, MASK_1{"255"}, MASK_2{"255"}, MASK_3{"0"};

  // Manual target address.
  CheckModel handIP_CheckBox;
  ShownModel Label_sdisip;
  EditModel Hip_0{"192"}, Hip_1{"168"}, Hip_2{"1"}, Hip_3{"100"};
  ShownModel btn_HandIP;

  // The guidance text beside the controls.
  MemoModel Memo2;

  TimerModel Timer1{true, 200};

  std::array<ComboModel*, 4> inPorts() {
    return {&ComboBox_In_Port1, &ComboBox_In_Port2, &ComboBox_In_Port3, &ComboBox_In_Port4};
  }
  std::array<ComboModel*, 4> outPorts() {
    return {&ComboBox_Out_Port1, &ComboBox_Out_Port2, &ComboBox_Out_Port3, &ComboBox_Out_Port4};
  }
  std::array<EditModel*, 4> addressOctets() { return {&IP_0, &IP_1, &IP_2, &IP_3}; }
  std::array<EditModel*, 4> maskOctets() { return {&MASK_0, &MASK_1, &MASK_2, &MASK_3}; }
  std::array<EditModel*, 4> manualOctets() { return {&Hip_0, &Hip_1, &Hip_2, &Hip_3}; }
};

}  // namespace session
