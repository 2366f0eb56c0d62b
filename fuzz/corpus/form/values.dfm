object F: TForm
  Caption = 'It''s'#32'a'#228 +
    ' test'#65535
  BorderStyle = bsDialog
  object A: TCheckBox
    Checked = True
    Caption = ''
    OnClick = Button1Click
  end
  object B: TScrollBar
    Kind = sbVertical
    Min = -2147483648
    Max = 2147483647
    Position = $7FFFFFFF
  end
  object U: TUpDown
    Min = -32768
    Max = 32767
    Increment = 2147483647
    Position = 5
  end
  object R: TRealEdit
    Komma = 216
    Wert = 1.7976931348623157E308
    Einheit = ' mm'
  end
  object T: TTimeEdit
    Einheit = ' h'
    hWert = -1E300
  end
  object X: THexEdit
    wert = 4294967295
  end
  object Y: TBinEdit
    wert = $FFFFFFFF
  end
  object S: TRealSpinEdit
    increment = 1E-300
    spinwidth = 20
  end
  object C: TComboBox
    ItemIndex = -1
  end
  object D: TEdit
    Text = {0A1b}
  end
end
