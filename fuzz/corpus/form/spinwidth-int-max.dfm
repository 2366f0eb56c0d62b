object F: TForm
  object S: TRealSpinEdit
    spinwidth = 2147483647
  end
end
