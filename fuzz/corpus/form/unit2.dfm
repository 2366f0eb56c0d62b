object Form2: TForm2
  Left = 631
  Top = 156
  Caption = 'Parameter'
  ClientWidth = 235
  ClientHeight = 283
  BorderStyle = bsDialog
  FormStyle = fsStayOnTop
  object Label2: TLabel
    Left = 10
    Top = 14
    Width = 128
    Height = 22
    Caption = 'Kolisionsfaktor'
  end
  object Label3: TLabel
    Left = 10
    Top = 50
    Width = 128
    Height = 22
    Caption = 'Randfaktor'
  end
  object Label4: TLabel
    Left = 10
    Top = 86
    Width = 128
    Height = 22
    Caption = 'Reibung'
  end
  object Label5: TLabel
    Left = 10
    Top = 122
    Width = 128
    Height = 22
    Caption = 'Punkte'
  end
  object KFaktor: TRealEdit
    Left = 140
    Top = 10
    Width = 87
    Height = 28
    TabOrder = 0
    Komma = 4
    Wert = 10.000000000000000000
  end
  object rfaktor: TRealEdit
    Left = 140
    Top = 46
    Width = 87
    Height = 28
    TabOrder = 1
    Komma = 4
    Wert = 10.000000000000000000
  end
  object Reibung: TRealEdit
    Left = 140
    Top = 82
    Width = 87
    Height = 28
    TabOrder = 2
    Komma = 3
    Wert = 0.000000000000000000
  end
  object Points: TIntEdit
    Left = 140
    Top = 118
    Width = 87
    Height = 28
    TabOrder = 3
    wert = 40
    OnChange = PointsChange
  end
  object Button1: TButton
    Left = 124
    Top = 164
    Width = 101
    Height = 32
    Caption = 'Ende'
    TabOrder = 4
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 10
    Top = 164
    Width = 101
    Height = 32
    Caption = 'Fenster'
    TabOrder = 5
    OnClick = Button2Click
  end
  object Gitter: TCheckBox
    Left = 10
    Top = 212
    Width = 200
    Height = 24
    Caption = 'Gitter'
    TabOrder = 6
  end
  object Unterdruk: TCheckBox
    Left = 10
    Top = 246
    Width = 200
    Height = 24
    Caption = 'Unterdruk'
    TabOrder = 7
  end
end
