#ifndef QUENDRIX_RESOURCE_IDS_H
#define QUENDRIX_RESOURCE_IDS_H
/* Shared by the resource script and the code: plain defines only. */

#define IDI_QUENDRIX 1

/* The configuration dialog's controls, in the order of the dialog's components
   (DialogControl). None uses IDOK or IDCANCEL: the dialog has no default and
   no cancel button. */
#define IDC_LISTBOX1 1001
#define IDC_GROUPBOX1 1002
#define IDC_EDIT1 1003
#define IDC_CHECKBOX1 1004
#define IDC_BUTTON1 1005
#define IDC_BUTTON2 1006
#define IDC_BUTTON3 1007
#define IDC_EDIT2 1008
#define IDC_LABEL2 1009
#define IDC_LABEL3 1010
#define IDC_EDIT3 1011
#define IDC_BUTTON4 1012
#define IDC_CHECKBOX2 1013
#define IDC_CHECKBOX3 1014
#define IDC_CHECKBOX4 1015
#define IDC_CHECKBOX5 1016
#define IDC_LABEL1 1017

#endif
