#include "ui/MainBindings.h"

namespace ui {

using session::MainPanel;
using session::MainSession;

const MainBindings kMainBindings{
    .edits = {{
        {"IP_InPut", &MainPanel::IP_InPut, nullptr, &MainSession::IP_InPutChange},
        {"edit_Show_SN", &MainPanel::edit_Show_SN, nullptr, nullptr},
        {"Edit_LongName", &MainPanel::Edit_LongName, nullptr, &MainSession::Edit_LongNameChange},
        {"Edit_ShortName", &MainPanel::Edit_ShortName, nullptr, &MainSession::Edit_ShortNameChange},
        {"Edit_Refresh_Rate", &MainPanel::Edit_Refresh_Rate},
        {"IP_0", &MainPanel::IP_0, nullptr, &MainSession::IP_0Change},
        {"IP_1", &MainPanel::IP_1, nullptr, &MainSession::IP_1Change},
        {"IP_2", &MainPanel::IP_2, nullptr, &MainSession::IP_2Change},
        {"IP_3", &MainPanel::IP_3, nullptr, &MainSession::IP_3Change},
        {"MASK_0", &MainPanel::MASK_0, nullptr, &MainSession::MASK_0Change},
        {"MASK_1", &MainPanel::MASK_1, nullptr, &MainSession::MASK_1Change},
        {"MASK_2", &MainPanel::MASK_2, nullptr, &MainSession::MASK_2Change},
        {"MASK_3", &MainPanel::MASK_3, nullptr, &MainSession::MASK_3Change},
        {"Hip_0", &MainPanel::Hip_0, nullptr, &MainSession::Hip_0Change},
        {"Hip_1", &MainPanel::Hip_1, nullptr, &MainSession::Hip_1Change},
        {"Hip_2", &MainPanel::Hip_2, nullptr, &MainSession::Hip_2Change},
        {"Hip_3", &MainPanel::Hip_3, nullptr, &MainSession::Hip_3Change},
    }},
    .combos = {{
        {"Sel_IP", &MainPanel::Sel_IP, &MainSession::Sel_IPClick, &MainSession::Sel_IPChange},
        {"ComboBox_In_Port1", &MainPanel::ComboBox_In_Port1},
        {"ComboBox_In_Port2", &MainPanel::ComboBox_In_Port2},
        {"ComboBox_In_Port3", &MainPanel::ComboBox_In_Port3},
        {"ComboBox_In_Port4", &MainPanel::ComboBox_In_Port4},
        {"ComboBox_Out_Port1", &MainPanel::ComboBox_Out_Port1},
        {"ComboBox_Out_Port2", &MainPanel::ComboBox_Out_Port2},
        {"ComboBox_Out_Port3", &MainPanel::ComboBox_Out_Port3},
        {"ComboBox_Out_Port4", &MainPanel::ComboBox_Out_Port4},
        {"ComboBox_NetAddress", &MainPanel::ComboBox_NetAddress},
        {"ComboBox_SubNetAddress", &MainPanel::ComboBox_SubNetAddress},
        {"ComboBox_WorkStyle", &MainPanel::ComboBox_WorkStyle},
        {"SEL_SPI_IC", &MainPanel::SEL_SPI_IC},
        {"ComboBox_Refresh", &MainPanel::ComboBox_Refresh},
        {"ComboBox_DAT1", &MainPanel::ComboBox_DAT1},
        {"ComboBox_CLK1", &MainPanel::ComboBox_CLK1},
        {"BreakTimeComboBox", &MainPanel::BreakTimeComboBox},
        {"BreakDelayComboBox", &MainPanel::BreakDelayComboBox},
        {"DMX_Refresh_ComboBox", &MainPanel::DMX_Refresh_ComboBox},
    }},
    .checks = {{
        {"handIP_CheckBox", &MainPanel::handIP_CheckBox, &MainSession::handIP_CheckBoxClick},
        {"CheckBox_DHCP", &MainPanel::CheckBox_DHCP},
        {"CheckBox_WEB", &MainPanel::CheckBox_WEB},
    }},
    .toggles = {{
        {"SetBreakFromButton", &MainPanel::SetBreakFromButton,
         &MainSession::SetBreakFromButtonClick},
    }},
    .labels = {{
        {"Label2", &MainPanel::Label2},
        {"Label1", &MainPanel::Label1},
        {"ShowSN", &MainPanel::ShowSN},
        {"LongName_cnt", &MainPanel::LongName_cnt},
        {"ShortName_cnt", &MainPanel::ShortName_cnt},
    }},
    .shown = {{
        {"Label_sdisip", &MainPanel::Label_sdisip},
        {"btn_HandIP", &MainPanel::btn_HandIP},
        {"BreakTimGroupBox", &MainPanel::BreakTimGroupBox},
    }},
    .buttons = {{
        {"btn_HandIP", &MainSession::btn_HandIPClick},
        {"btnWriteBytes", &MainSession::btnWriteBytesClick},
        {"Btn_read_DHCP", &MainSession::Btn_read_DHCPClick},
        {"Btn_set_DHCP", &MainSession::Btn_set_DHCPClick},
        {"btnSet_SPI_Port", &MainSession::btnSet_SPI_PortClick},
        {"IP_Set2x_Button", &MainSession::IP_Set2x_ButtonClick},
        {"SetIP_Key", &MainSession::SetIP_KeyClick},
        {"Mode_key", &MainSession::Mode_keyClick},
        {"Read", &MainSession::ReadClick},
        {"ResetSET", &MainSession::ResetSETClick},
        {"Button1", &MainSession::Button1Click},
    }},
};

}  // namespace ui
