; The Windows installer: Kalandra Amorine for the user who installs it, with no administrator
; needed, a Start-menu entry and an uninstaller in the system's list of programs.
; scripts/windows defines VERSION, EXE (the portable executable), ICON and OUTFILE.
; A 64-bit installer for the 64-bit program; Windows on x86 cannot run either.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh

!define NAME "Kalandra Amorine"
!define PUBLISHER "Tarvenko"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KalandraAmorine"
!define EXE_NAME "kalandra-amorine.exe"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"
; A file that cannot be written stops the install: skipping it would leave the old program in
; place and still report the new one installed.
AllowSkipFiles off

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1057 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1057 "FileDescription" "Pemasang ${NAME} ${VERSION}"
VIAddVersionKey /LANG=1057 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1057 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1057 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1057 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE_NAME}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Indonesian"

; Waits until the program installed in $INSTDIR is closed, asking the user to close it; ends the
; installer or uninstaller without changing anything if the user will not (or, when silent, at
; once, with error level 2). Windows refuses to open a running executable for writing, which is
; how a running copy is told from one at rest.
!macro DEFINE_WAIT_UNTIL_CLOSED PREFIX DOING
Function ${PREFIX}WaitUntilClosed
  retry:
    IfFileExists "$INSTDIR\${EXE_NAME}" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\${EXE_NAME}" a
    IfErrors running
    FileClose $0
    Goto closed
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${NAME} sedang berjalan, jadi belum dapat ${DOING}.$\r$\n$\r$\nTutup programnya dulu, lalu coba lagi." \
      /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Abort
  closed:
FunctionEnd
!macroend
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "" "diperbarui"
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "un." "dihapus"

Section "Kalandra Amorine"
  SetShellVarContext current
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  File "/oname=${EXE_NAME}" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE_NAME}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME} ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Asked before the user confirms, and again as the removal starts: the program may have been
; started in between.
Function un.onInit
  Call un.WaitUntilClosed
FunctionEnd

; Removes what the installer put there. The history the user chose to keep (in the application
; data folder) is the user's own: it goes only when the user says so.
Section "Uninstall"
  SetShellVarContext current
  Call un.WaitUntilClosed
  ; The program goes first: if it cannot, the entries that lead to it stay, so that it can still
  ; be uninstalled, and nothing is reported removed.
  ClearErrors
  Delete "$INSTDIR\${EXE_NAME}"
  IfErrors 0 removed
    MessageBox MB_OK|MB_ICONSTOP \
      "${NAME} tidak dapat dihapus dari $INSTDIR. Tidak ada yang diubah." /SD IDOK
    SetErrorLevel 2
    Abort
  removed:
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  IfFileExists "$APPDATA\kalandra-amorine\*.*" 0 done
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Hapus juga riwayat yang disimpan di komputer ini ($APPDATA\kalandra-amorine)?" \
      /SD IDNO IDNO done
    RMDir /r "$APPDATA\kalandra-amorine"
  done:
SectionEnd
