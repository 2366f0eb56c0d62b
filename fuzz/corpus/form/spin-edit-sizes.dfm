object F: TForm
  object S: TRealSpinEdit
    Width = 2147483647
    spinwidth = 16777215
    Height = -2147483648
  end
  object T: TRealSpinEdit
    Left = 2147483000
    spinwidth = 1
    spinwidth = -16777215
  end
end
