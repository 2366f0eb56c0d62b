object F: TForm
  object Label1: TLabel
    Top = 2147483647
    Caption = 'x'
  end
end
